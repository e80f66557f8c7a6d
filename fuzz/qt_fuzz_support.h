// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// For the end-to-end targets that drive real windows and the real store: one QApplication on the
// offscreen platform, made once in LLVMFuzzerInitialize, with the settings store in a private
// folder under the temporary folder that is removed when the program ends. libFuzzer ends a run
// that is interrupted (Ctrl+C, SIGTERM) or that found something with _Exit, which skips that
// removal: the folder's name carries the process id, and the next run removes the folders of
// processes that no longer exist.
#pragma once

#include "cregsettings.h"
#include "fuzz_check.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace fuzzsupport {

inline QString& Home() {
    static QString path;
    return path;
}

inline QString ConfigHome() { return Home() + QStringLiteral("/config"); }

inline void RemoveHome() {
    if (!Home().isEmpty()) QDir(Home()).removeRecursively();
}

// Removes the folders under Parent that runs of these programs left behind when they were ended
// without exit(): "fusefield-fuzz-<pid>-XXXXXX" of a process id that no process has any more.
// A folder whose process may still run (or belongs to another user) is left alone.
inline void RemoveLeftHomes(const QString& parent) {
    const QStringList names = QDir(parent).entryList({QStringLiteral("fusefield-fuzz-*-*")}, QDir::Dirs);
    for (const QString& name : names) {
        bool isNumber = false;
        const qint64 pid = name.section(QLatin1Char('-'), 2, 2).toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || pid == getpid()) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        QDir(parent + QLatin1Char('/') + name).removeRecursively();
    }
}

inline void StartQt(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* tmp = std::getenv("TMPDIR");
    const std::string parent = tmp && *tmp ? tmp : "/tmp";
    RemoveLeftHomes(QString::fromLocal8Bit(parent.c_str()));
    std::string folder = parent + "/fusefield-fuzz-" + std::to_string(getpid()) + "-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    Home() = QString::fromLocal8Bit(folder.c_str());
    std::atexit(RemoveHome);  // libFuzzer ends a run that found nothing with exit()
    QDir().mkpath(ConfigHome());
    setenv("XDG_CONFIG_HOME", ConfigHome().toLocal8Bit().constData(), 1);
    setenv("HOME", folder.c_str(), 1);
    const QString runtime = Home() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
}

// Removes everything the program stored, so that each input starts from an empty store.
inline void ClearStore() {
    QDir(ConfigHome()).removeRecursively();
    QDir().mkpath(ConfigHome());
}

// Values of one section as the settings file holds them, read by a QSettings of its own on a copy
// of the file under a name never used before: QSettings shares what it has read per file name
// within the process, so reading the file itself could give back what the game's store has
// cached instead of what reached the disk. An empty text for a value (or a file) that is missing.
inline QStringList ReadBack(const CRegSettings& store, const QString& section, const QStringList& keys) {
    static int copies = 0;
    const QString copy = Home() + QStringLiteral("/readback-%1.conf").arg(++copies);
    QStringList texts;
    const bool copied = QFile::copy(store.Location(), copy);
    {
        const QSettings file(copy, QSettings::IniFormat);
        for (const QString& key : keys) {
            const QVariant value = copied ? file.value(CRegSettings::EncodeName(section) + QLatin1Char('/') +
                                                       CRegSettings::EncodeName(key))
                                          : QVariant();
            texts << (value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                 : value.toString());
        }
    }
    QFile::remove(copy);
    return texts;
}

}  // namespace fuzzsupport
