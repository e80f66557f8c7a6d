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

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr int kUsageError = 2;

// The record named after --replay, read and checked before the window system is reached (so a
// bad file is refused even where no display is available).
struct ReplayRequest {
    bool asked = false;
    std::string path;
    std::string text;
};

std::optional<ReplayRequest> ReadReplayRequest(int argc, char** argv) {
    ReplayRequest request;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--replay") != 0) continue;
        if (i + 1 >= argc) {
            std::cerr << "fusefield: --replay needs the name of a record file\n";
            return std::nullopt;
        }
        request.asked = true;
        request.path = argv[i + 1];
    }
    if (!request.asked) return request;
    std::ifstream file(request.path, std::ios::binary);
    if (!file) {
        std::cerr << "fusefield: cannot read " << request.path << '\n';
        return std::nullopt;
    }
    request.text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        std::cerr << "fusefield: cannot read " << request.path << '\n';
        return std::nullopt;
    }
    const records::ReadOutcome read = records::ReadRecord(request.text);
    if (!read.record) {
        std::cerr << "fusefield: " << request.path << " is no game record: ";
        if (read.line > 0) std::cerr << "line " << read.line << ": ";
        std::cerr << read.error << '\n';
        return std::nullopt;
    }
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<ReplayRequest> replay = ReadReplayRequest(argc, argv);
    if (!replay) return kUsageError;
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
    if (replay->asked) {
        records::LoadOutcome loaded = records::LoadRecord(replay->text);
        if (!loaded.record) {
            std::cerr << "fusefield: " << replay->path << " is no game record: " << loaded.error.toStdString()
                      << '\n';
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
