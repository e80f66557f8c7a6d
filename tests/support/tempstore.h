// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Points the per-user settings store at a fresh temporary folder for the life of a test.
#pragma once

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

class TempStore {
public:
    TempStore() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path()); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;
    QString path() const { return m_dir.path(); }
    // Points the store at a folder below a regular file, which cannot be created (even by root),
    // so that every write fails; false if that file cannot be made.
    [[nodiscard]] bool BlockWrites() const {
        QFile blocker(m_dir.path() + "/blocker");
        if (!blocker.open(QIODevice::WriteOnly)) return false;
        blocker.close();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + "/config");
        return true;
    }
    // Points the store back at the temporary folder.
    void UnblockWrites() const {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

private:
    QTemporaryDir m_dir;
};
