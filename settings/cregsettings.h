// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Text values kept per user between runs, addressed by section and key.
#pragma once

#include "ciniscan.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class QLockFile;
class QSettings;

// The store is QSettings in its native per-user format: on Windows the registry key
// "HKEY_CURRENT_USER\Software\<Company>\<AppName>", elsewhere the file
// "<XDG configuration directory>/<Company>/<AppName>.conf". Sections are groups of that store.
//
// Reading a missing value, or a value stored as an empty text, gives the caller's default. The key
// "*" (and the empty key) names the one unnamed value of a section. Nothing is cached: every read
// looks at the store again, so a value written by another window of the game is seen at once, and
// every write has reached the store when SaveSetting returns.
//
// A settings file whose bytes a write would not give back the same (lines the format cannot
// read, text that is not UTF-8, comments, a hand edit's spacing or order) is copied aside byte for
// byte, as "<file>.damaged" (".damaged.1", ".2", ... when that is taken), before the first write
// replaces it; only the newest kKeptCopies copies are kept. The game goes on with what it could
// read, and the player's file is kept as it was.
//
// Every write of the game takes the store's lock first (LockStore) and never writes without it:
// a write that cannot have the lock within a moment is left to the caller to keep and try again.
//
// Section and key texts are encoded before they reach QSettings, so that no text can address a
// value outside its own section: "/" and "\" (the store's separators) and "%" are written as
// "%2F", "%5C" and "%25", as are control characters, a leading "." and the first letter of a key
// named "Default" (which the registry backend treats as the unnamed value). The unnamed value is
// stored under kUnnamedValueName, a name that no encoded key can equal.
class CRegSettings {
public:
    CRegSettings();
    ~CRegSettings();
    CRegSettings(const CRegSettings&) = delete;
    CRegSettings& operator=(const CRegSettings&) = delete;

    // The company and application parts of the store's path. Setting a text stores it without
    // leading and trailing spaces; a text that is empty (or only spaces) restores the version
    // record's name.
    QString Company() const { return m_company; }
    void setCompany(const QString& NewVal);
    QString AppName() const { return m_appName; }
    void setAppName(const QString& NewVal);

    // The stored text of Section/Key, or Default when it is missing, empty or unreadable.
    QString GetSetting(const QString& Section, const QString& Key, const QString& Default) const;
    // Several values of one section, read at one look at the store, in the order of Keys.
    QStringList GetSettings(const QString& Section, const QStringList& Keys, const QString& Default) const;
    // Writes Setting under Section/Key, creating what is missing. True only when the value has
    // reached the store; false when the store cannot be written (the value keeps its old text).
    [[nodiscard]] bool SaveSetting(const QString& Section, const QString& Key, const QString& Setting);
    // Writes several values of one section in one update of the store: after a crash at any
    // moment the store holds either all of them or none. True only when all have reached the
    // store; false when it cannot be written (every value keeps its old text).
    using Values = QList<std::pair<QString, QString>>;  // key, setting
    [[nodiscard]] bool SaveSettings(const QString& Section, const Values& KeysAndSettings);

    // The names of the sections that hold values, as the callers named them.
    QStringList Sections() const;

    // Where the values live: the settings file's path, or the registry path on Windows.
    QString Location() const;

    // The sections whose names start with one of Prefixes, read from the settings file at one
    // pass without QSettings, for a command that reads thousands of sections: what GetSettings
    // would give, at a fraction of its time on a big store. Nothing when that cannot be
    // promised, and the caller reads through GetSettings: the store is not a text file (the
    // registry), a Session or Lock holds a look at the store already, a write of this process
    // failed (QSettings keeps it pending), the file cannot be read, or it holds anything
    // CIniScan does not read exactly as QSettings does. Never writes or locks anything.
    std::optional<CIniScan> ScanSections(const QStringList& Prefixes) const;

    // Holds the store open for one command: every read inside it looks at the store once, at
    // the start (and again when the lock is taken), instead of once per call. Sessions nest.
    class Session {
    public:
        explicit Session(const CRegSettings& store);
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        const CRegSettings& m_store;
    };

    // The advisory lock shared by every window of the game using this store, for a read, change
    // and write that must not interleave with another window's. Held while the object lives
    // (which also holds the store open as a Session does); false when it was not had.
    class Lock {
    public:
        Lock(Lock&& other) noexcept;
        Lock& operator=(Lock&&) = delete;
        ~Lock();
        explicit operator bool() const { return m_store != nullptr; }

    private:
        friend class CRegSettings;
        explicit Lock(const CRegSettings* store) : m_store(store) {}
        const CRegSettings* m_store;
    };
    // Waits up to waitMs for the lock another window (or program) holds; a lock whose program has
    // died is taken over at once, a living holder's never. A store object that holds the lock
    // already has it again at once (the lock is released when its outermost holder ends).
    static constexpr int kLockWaitMs = 100;
    [[nodiscard]] Lock LockStore(int waitMs = kLockWaitMs) const;
    // Whether this store object holds the lock now.
    bool HoldsLock() const { return m_lockDepth > 0; }

    // Copies the settings file aside as a damaged copy, byte for byte (unless a kept copy holds
    // the same bytes), before a write that repairs values the file held. True when the file is
    // safe: copied, already copied, or not there. False when no copy could be made.
    [[nodiscard]] bool CopyAside() const;
    static constexpr int kKeptCopies = 5;

    // The stored name of the unnamed value of a section.
    static const QString kUnnamedValueName;
    // The text that stands for one section or key inside the store, and the name it stands for.
    static QString EncodeName(const QString& name);
    static QString DecodeName(const QString& encoded);

private:
    // The store for one call: the one the session holds open, or a fresh one read anew.
    struct Opened {
        std::unique_ptr<QSettings> own;
        QSettings* store = nullptr;
        QSettings* operator->() const { return store; }
        QSettings& operator*() const { return *store; }
    };
    Opened Open() const;
    // The settings file's path, found without opening it (which on a big store costs as much as
    // reading it); empty when the store is no file.
    QString FilePath() const;
    void BeginSession() const;
    void EndSession() const;
    void Unlock() const;
    // Before a write replaces a settings file whose bytes the write would not give back the same,
    // copies it aside untouched. False when the copy could not be made: the write must not go on.
    [[nodiscard]] static bool SetAsideIfDamaged(const QSettings& store);
    // The key of a section inside the store of Company and AppName (which Open reaches): the
    // section's encoded name, or the store's own top level for the empty section.
    static QString KeyPath(const QString& Section);
    // The path of one value: its section's key and the value's encoded name.
    static QString ValuePath(const QString& Section, const QString& Key);
    // Writes the values (store paths and settings) and syncs once; true when they have reached
    // the store.
    [[nodiscard]] static bool WriteValues(QSettings& store, const Values& PathsAndSettings);

    QString m_company;
    QString m_appName;
    mutable std::unique_ptr<QSettings> m_session;
    mutable int m_sessionDepth = 0;
    mutable std::unique_ptr<QLockFile> m_lock;
    mutable int m_lockDepth = 0;
};
