// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Points the per-user settings store at a fresh temporary folder for the life of a test.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

class TempStore {
public:
    TempStore() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path()); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
