// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "cregsettings.h"

#include "versionrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Only spaces are trimmed from a path part; a tab or a line break stays part of the name.
QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

QString PathPart(const QString& NewVal, const char* fallback) {
    const QString trimmed = TrimSpaces(NewVal);
    return trimmed.isEmpty() ? QString::fromUtf8(fallback) : trimmed;
}

void AppendEscaped(QString& out, QChar c) {
    out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

#ifdef Q_OS_UNIX
// Which file a path names now: QSettings replaces the settings file by a new one on every write.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return std::make_pair(info.st_dev, info.st_ino);
}
#endif

// Whether QSettings, reading these bytes as its text format and writing them back, gives the
// same bytes: the file is copied through a store of its own in a temporary folder, where one value
// is set to what it holds, which writes the whole file anew. Bytes that hold no value at all are
// never given back (a write leaves nothing of them); an empty file is.
bool WritesBackTheSame(const QByteArray& bytes) {
    if (bytes.isEmpty()) return true;
    const QTemporaryDir dir;
    if (!dir.isValid()) return false;
    const QString path = dir.filePath(QStringLiteral("check.conf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    }
    {
        QSettings check(path, QSettings::IniFormat);
        const QStringList keys = check.allKeys();
        if (keys.isEmpty()) return false;
        check.setValue(keys.first(), check.value(keys.first()));
        check.sync();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// The settings files that a write of this process could not reach: QSettings keeps the values
// it could not write in a cache of the process, where its reads find them and the file's bytes
// do not hold them.
QSet<QString>& FilesWithUnwrittenValues() {
    static QSet<QString> files;
    return files;
}

#ifdef Q_OS_UNIX
// One version of a file: a write by QSettings makes a new file, an edit in place changes the time.
using FileVersion = std::tuple<dev_t, ino_t, off_t, long long>;

std::optional<FileVersion> VersionOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileVersion{info.st_dev, info.st_ino, info.st_size,
                       static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

// The file versions known to be written back the same: checked once, or written by this process
// (what QSettings writes, it reads and writes back unchanged), so that a write reads the file
// only when someone else has changed it.
std::set<FileVersion>& CleanVersions() {
    static std::set<FileVersion> versions;
    return versions;
}
#endif

// The damaged copies of a settings file kept beside it, oldest first: "<file>.damaged" and
// "<file>.damaged.<n>".
QFileInfoList DamagedCopies(const QString& path) {
    const QFileInfo file(path);
    const QString base = file.fileName() + QStringLiteral(".damaged");
    QFileInfoList copies;
    for (const QFileInfo& entry : file.dir().entryInfoList({base + QLatin1Char('*')}, QDir::Files)) {
        const QString rest = entry.fileName().mid(base.size());
        bool number = rest.isEmpty();
        if (!number && rest.startsWith(QLatin1Char('.'))) rest.mid(1).toUInt(&number);
        if (number) copies << entry;
    }
    std::sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const auto key = [](const QFileInfo& f) {
            return std::make_pair(f.lastModified().toMSecsSinceEpoch(), f.fileName().size());
        };
        return key(a) != key(b) ? key(a) < key(b) : a.fileName() < b.fileName();
    });
    return copies;
}

// Copies the settings file aside, unchanged, as "<file>.damaged" (or ".damaged.1", ".2", ... when
// that is taken), unless a kept copy holds the same bytes; then removes the oldest copies beyond
// the newest kKept. False when it cannot be copied.
bool CopyAsideBytes(const QString& path, const QByteArray& bytes, int kKept) {
    const QFileInfoList copies = DamagedCopies(path);
    for (const QFileInfo& copy : copies) {
        QFile existing(copy.filePath());
        if (copy.size() == bytes.size() && existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
            return true;
    }
    for (int n = 0;; ++n) {
        const QString name =
            path + QStringLiteral(".damaged") + (n == 0 ? QString() : QStringLiteral(".%1").arg(n));
        if (QFileInfo::exists(name)) continue;
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written) {
            file.remove();
            return false;
        }
        break;
    }
    QFileInfoList kept = DamagedCopies(path);
    while (kept.size() > kKept) QFile::remove(kept.takeFirst().filePath());
    return true;
}

}  // namespace

const QString CRegSettings::kUnnamedValueName = QStringLiteral("%*");

CRegSettings::CRegSettings()
    : m_company(QString::fromUtf8(VersionRecord::kCompanyName)),
      m_appName(QString::fromUtf8(VersionRecord::kProductName)) {}

CRegSettings::~CRegSettings() = default;

void CRegSettings::setCompany(const QString& NewVal) {
    m_company = PathPart(NewVal, VersionRecord::kCompanyName);
}

void CRegSettings::setAppName(const QString& NewVal) {
    m_appName = PathPart(NewVal, VersionRecord::kProductName);
}

QString CRegSettings::EncodeName(const QString& name) {
    // Percent-decoding the result gives the name back, so two names never share one encoding,
    // and no encoding contains a "%" that is not followed by two hex digits.
    const bool isDefault = name.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0;
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool special = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('%') ||
                             c.unicode() < 0x20 || c.unicode() == 0x7F;
        const bool first = i == 0 && (c == QLatin1Char('.') || isDefault);
        if (special || first)
            AppendEscaped(out, c);
        else
            out += c;
    }
    return out;
}

QString CRegSettings::DecodeName(const QString& encoded) {
    QString out;
    out.reserve(encoded.size());
    const auto hex = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= '0' && u <= '9'   ? u - '0'
               : u >= 'A' && u <= 'F' ? u - 'A' + 10
               : u >= 'a' && u <= 'f' ? u - 'a' + 10
                                      : -1;
    };
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const int high = i + 2 < encoded.size() && encoded[i] == QLatin1Char('%') ? hex(encoded[i + 1]) : -1;
        const int low = high >= 0 ? hex(encoded[i + 2]) : -1;
        if (low >= 0) {
            out += QChar(static_cast<char16_t>(high * 16 + low));
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

QString CRegSettings::KeyPath(const QString& Section) {
    return Section.isEmpty() ? QString() : EncodeName(Section);
}

QString CRegSettings::ValuePath(const QString& Section, const QString& Key) {
    const QString name = (Key == QLatin1String("*") || Key.isEmpty()) ? kUnnamedValueName : EncodeName(Key);
    const QString key = KeyPath(Section);
    return key.isEmpty() ? name : key + QLatin1Char('/') + name;
}

CRegSettings::Opened CRegSettings::Open() const {
    if (m_session) return {nullptr, m_session.get()};
    // A fresh QSettings reads the store again whenever it changed on disk since it was last read.
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             EncodeName(m_company), EncodeName(m_appName));
    // Only the per-user values count: no fall-back to organisation-wide or system-wide files.
    store->setFallbacksEnabled(false);
    QSettings* const raw = store.get();
    return {std::move(store), raw};
}

void CRegSettings::BeginSession() const {
    if (m_sessionDepth++ == 0) m_session = std::move(Open().own);
}

void CRegSettings::EndSession() const {
    if (--m_sessionDepth == 0) m_session.reset();
}

CRegSettings::Session::Session(const CRegSettings& store) : m_store(store) { m_store.BeginSession(); }
CRegSettings::Session::~Session() { m_store.EndSession(); }

QString CRegSettings::GetSetting(const QString& Section, const QString& Key, const QString& Default) const {
    return GetSettings(Section, {Key}, Default).constFirst();
}

QStringList CRegSettings::GetSettings(const QString& Section, const QStringList& Keys,
                                      const QString& Default) const {
    const Opened store = Open();
    QStringList texts;
    texts.reserve(Keys.size());
    for (const QString& key : Keys) {
        const QVariant value = store->value(ValuePath(Section, key));
        // The store's text format reads an unquoted text with commas as a list; the text is the
        // list joined again. The type of the stored value is not examined otherwise.
        const QString text = !value.isValid() ? QString()
                             : value.userType() == QMetaType::QStringList
                                 ? value.toStringList().join(QLatin1Char(','))
                                 : value.toString();
        texts << (text.isEmpty() ? Default : text);
    }
    return texts;
}

bool CRegSettings::SaveSetting(const QString& Section, const QString& Key, const QString& Setting) {
    return SaveSettings(Section, {{Key, Setting}});
}

bool CRegSettings::SaveSettings(const QString& Section, const Values& KeysAndSettings) {
    const Opened store = Open();
    if (!store->isWritable()) return false;
    if (!SetAsideIfDamaged(*store)) return false;
    Values paths;
    QList<QVariant> old;
    for (const auto& [key, setting] : KeysAndSettings) {
        paths.append({ValuePath(Section, key), setting});
        old.append(store->value(paths.last().first));
    }
    if (WriteValues(*store, paths)) {
        FilesWithUnwrittenValues().remove(store->fileName());  // a write takes every pending value
#ifdef Q_OS_UNIX
        if (const auto version = VersionOf(store->fileName())) CleanVersions().insert(*version);
#endif
        return true;
    }
    // QSettings keeps a change it could not write in a cache shared by every QSettings of the
    // process, where later reads would find it. Putting the old values back (they are pending too)
    // keeps reads at what the store holds; its file alone no longer says what the reads give.
    FilesWithUnwrittenValues().insert(store->fileName());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (old[i].isValid())
            store->setValue(paths[i].first, old[i]);
        else
            store->remove(paths[i].first);
    }
    return false;
}

bool CRegSettings::WriteValues(QSettings& store, const Values& PathsAndSettings) {
#ifdef Q_OS_UNIX
    const auto before = FileIdentity(store.fileName());
#endif
    for (const auto& [path, setting] : PathsAndSettings) store.setValue(path, setting);
    store.sync();
    switch (store.status()) {
        case QSettings::NoError:
            return true;
        case QSettings::FormatError:
#ifdef Q_OS_UNIX
        {
            // Reading a malformed file reports a format error, and QSettings still writes the
            // file anew, without the lines it could not read. Its first error is the one it
            // reports, so whether the write went through is told by the file: written, it is a
            // new file.
            const auto after = FileIdentity(store.fileName());
            return after && after != before;
        }
#endif
        case QSettings::AccessError:
            break;
    }
    return false;
}

bool CRegSettings::SetAsideIfDamaged(const QSettings& store) {
    const QString path = store.fileName();
#ifdef Q_OS_UNIX
    const auto version = VersionOf(path);
    if (!version) return true;  // no file yet
    if (CleanVersions().count(*version)) return true;
#endif
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return true;  // QSettings cannot read it either
    const QByteArray bytes = file.readAll();
    if (!WritesBackTheSame(bytes) && !CopyAsideBytes(path, bytes, kKeptCopies)) return false;
#ifdef Q_OS_UNIX
    CleanVersions().insert(*version);
#endif
    return true;
}

bool CRegSettings::CopyAside() const {
    const QString path = Location();
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    return CopyAsideBytes(path, file.readAll(), kKeptCopies);
}

QStringList CRegSettings::Sections() const {
    const Opened store = Open();
    QStringList sections;
    for (const QString& group : store->childGroups()) sections << DecodeName(group);
    return sections;
}

QString CRegSettings::Location() const {
    // Opening the store reads its file, which on a big store takes a moment.
    const QString path = FilePath();
    return path.isEmpty() ? Open()->fileName() : path;
}

QString CRegSettings::FilePath() const {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return {};  // the registry, or a property list
#else
    // A store of a name beside ours, which no file holds, tells the folder QSettings uses (with
    // QSettings::setPath too) at no cost; the store's file is beside it.
    const QString probe = QStringLiteral(".path-probe");
    const QString suffix = probe + QStringLiteral(".conf");
    const QSettings beside(QSettings::NativeFormat, QSettings::UserScope, EncodeName(m_company),
                           EncodeName(m_appName) + probe);
    const QString path = beside.fileName();
    if (!path.endsWith(suffix)) return {};
    return path.chopped(suffix.size()) + QStringLiteral(".conf");
#endif
}

std::optional<CIniScan> CRegSettings::ScanSections(const QStringList& Prefixes) const {
    if (m_session) return std::nullopt;  // the look already held is the one to read
    const QString path = FilePath();
    if (path.isEmpty() || FilesWithUnwrittenValues().contains(path)) return std::nullopt;
    QFile file(path);
    if (!file.exists()) return CIniScan::Read({}, Prefixes);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return CIniScan::Read(std::move(bytes), Prefixes);
}

CRegSettings::Lock CRegSettings::LockStore(int waitMs) const {
    if (m_lockDepth > 0) {
        ++m_lockDepth;
        BeginSession();
        return Lock(this);
    }
#ifdef Q_OS_WIN
    // The registry has no folder to put a file beside; the lock goes to the temporary folder.
    const QString path = QDir::tempPath() + QLatin1Char('/') + EncodeName(m_company) + QLatin1Char('-') +
                         EncodeName(m_appName) + QStringLiteral(".update.lock");
#else
    // Beside the settings file, and not QSettings' own "<file>.lock", which it takes while it
    // writes: holding that one here would block our own writes.
    const QString path = Location() + QStringLiteral(".update.lock");
#endif
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return Lock(nullptr);
    auto lock = std::make_unique<QLockFile>(path);
    // Never taken from a living holder, however long it holds it: only a lock whose program has
    // died (or whose process id now names another program) is stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(waitMs)) return Lock(nullptr);
    m_lock = std::move(lock);
    m_lockDepth = 1;
    // What another window wrote before the lock was had is read now, also inside a session.
    if (m_session) m_session->sync();
    BeginSession();
    return Lock(this);
}

void CRegSettings::Unlock() const {
    EndSession();
    if (--m_lockDepth == 0) m_lock.reset();
}

CRegSettings::Lock::Lock(Lock&& other) noexcept : m_store(std::exchange(other.m_store, nullptr)) {}

CRegSettings::Lock::~Lock() {
    if (m_store) m_store->Unlock();
}
