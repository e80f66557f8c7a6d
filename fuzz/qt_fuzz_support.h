// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// One QApplication on the offscreen platform for the widget-touching fuzz targets, made once
// in LLVMFuzzerInitialize, with the settings store pointed at a private temporary folder.
#pragma once

#include <QApplication>
#include <QDir>
#include <QString>

#include <unistd.h>
#include <cstdlib>
#include <string>

namespace fuzzsupport {

inline QString& ConfigHome() {
    static QString path;
    return path;
}

inline void StartQt(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char folder[] = "/tmp/fusefield-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    ConfigHome() = QString::fromLocal8Bit(folder) + "/config";
    QDir().mkpath(ConfigHome());
    setenv("XDG_CONFIG_HOME", ConfigHome().toLocal8Bit().constData(), 1);
    setenv("HOME", folder, 1);
    const std::string runtime = std::string(folder) + "/runtime";
    QDir().mkpath(QString::fromStdString(runtime));
    QFile::setPermissions(QString::fromStdString(runtime),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
}

// Removes everything the program stored, so that each input starts from an empty store.
inline void ClearStore() {
    QDir(ConfigHome()).removeRecursively();
    QDir().mkpath(ConfigHome());
}

inline void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace fuzzsupport
