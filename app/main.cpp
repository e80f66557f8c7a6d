// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// FuseField: opens the main window and runs until it is closed. `fusefield --replay FILE` opens
// it and plays the game record FILE back at its real speed; a file that cannot be read or is no
// record of a game gets one line on standard error and exit status 2, before any window opens.
#include "bitmaps.h"
#include "frmfusefield.h"
#include "gamerecord.h"
#include "recordfolder.h"
#include "terminationsignals.h"
#include "translations.h"
#include "versionrecord.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr int kUsageError = 2;

// The record named after --replay, read and checked before the window system is reached (so a
// bad file is refused even where no display is available).
struct ReplayRequest {
    enum class Problem { None, NoName, Unreadable, NoRecord };
    bool asked = false;
    std::string path;
    std::string text;
    Problem problem = Problem::None;
    records::ReadOutcome read;  // why the text is no record, for Problem::NoRecord
};

ReplayRequest ReadReplayRequest(int argc, char** argv) {
    ReplayRequest request;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--replay") != 0) continue;
        if (i + 1 >= argc) {
            request.problem = ReplayRequest::Problem::NoName;
            return request;
        }
        request.asked = true;
        request.path = argv[i + 1];
    }
    if (!request.asked) return request;
    std::ifstream file(request.path, std::ios::binary);
    if (file) request.text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) {
        request.problem = ReplayRequest::Problem::Unreadable;
        return request;
    }
    request.read = records::ReadRecord(request.text);
    if (!request.read.record) request.problem = ReplayRequest::Problem::NoRecord;
    return request;
}

QString NoRecordLine(const std::string& path, const QString& why) {
    return QCoreApplication::translate("Replay", "fusefield: %1 is no game record: %2")
        .arg(QString::fromLocal8Bit(path), why);
}

// The one line a --replay that cannot be played leaves on standard error, in the player's language.
QString RefusalLine(const ReplayRequest& request) {
    switch (request.problem) {
        case ReplayRequest::Problem::NoName:
            return QCoreApplication::translate("Replay",
                                               "fusefield: --replay needs the name of a record file");
        case ReplayRequest::Problem::Unreadable:
            return QCoreApplication::translate("Replay", "fusefield: cannot read %1")
                .arg(QString::fromLocal8Bit(request.path));
        case ReplayRequest::Problem::NoRecord:
        case ReplayRequest::Problem::None:
            break;
    }
    return NoRecordLine(request.path, records::TranslatedError(request.read));
}

void PrintLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
    const ReplayRequest replay = ReadReplayRequest(argc, argv);
    if (replay.problem != ReplayRequest::Problem::None) {
        // The refusal is said in the player's language, which needs an application object but no
        // window system.
        const QCoreApplication refusal(argc, argv);
        const Translations translations(QLocale::system());
        PrintLine(RefusalLine(replay));
        return kUsageError;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(VersionRecord::kProductName));
    QApplication::setOrganizationName(QString::fromUtf8(VersionRecord::kCompanyName));
    QApplication::setApplicationVersion(QString::fromUtf8(VersionRecord::kVersion));
    // The window class the desktop entry fusefield.desktop matches.
    QGuiApplication::setDesktopFileName(QStringLiteral("fusefield"));
    QApplication::setWindowIcon(surface::ProgramIcon());
    // The player's language, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG name it.
    const Translations translations(QLocale::system());

    // The key names of a record are checked by the window system's own reading of them.
    std::optional<records::GameRecord> record;
    if (replay.asked) {
        records::LoadOutcome loaded = records::LoadRecord(replay.text);
        if (!loaded.record) {
            PrintLine(NoRecordLine(replay.path, loaded.error));
            return kUsageError;
        }
        record = std::move(loaded.record);
    }

    frmFuseField window;
    // Logging out, a closed terminal and Ctrl+C end the game as Exit does: the field is stored.
    surface::TerminationSignals closeOnSignals(&window);
    // The close a signal asks for asks the player nothing: what cannot be saved then is said on
    // standard error.
    QObject::connect(&closeOnSignals, &surface::TerminationSignals::Received, &window,
                     &frmFuseField::TerminationRequested);
    window.show();
    if (record) QTimer::singleShot(0, &window, [&window, &record] { (void)window.StartReplay(*record, 1); });
    const int status = app.exec();
    // An end that left games or best times unsaved (the player chose Quit, or a signal) is no
    // success.
    return status != 0 ? status : window.SavedEverything() ? 0 : 1;
}
