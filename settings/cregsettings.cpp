// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "cregsettings.h"

#include "versionrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <set>
#include <tuple>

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

// A stale lock (left by a program that died holding it) is taken over after this long.
constexpr int kStaleLockMs = 10000;

// Whether QSettings, reading data as its text format, would take everything after an opening
// quote into one value: a quote opened in a line and never closed joins every following line to
// it, to the end of the file. The scan follows the format's reading rules: a line may continue
// past a line break inside quotes, a backslash escapes the next character (a quote included), a
// line starting with ";" is a comment, and a ";" outside quotes ends a line.
bool LeavesAQuoteOpen(const QByteArray& data) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const auto skipToLineEnd = [&](qsizetype i) {
        while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
        return i;
    };
    bool inQuotes = false;
    bool lineStart = true;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (lineStart) {
            if (space(c)) continue;
            lineStart = false;
            if (c == ';') {
                i = skipToLineEnd(i);
                lineStart = true;
                continue;
            }
        }
        if (c == '\\') {
            ++i;  // the escaped character; an escaped line break is a continuation
            if (i + 1 < data.size() &&
                ((data[i] == '\n' && data[i + 1] == '\r') || (data[i] == '\r' && data[i + 1] == '\n')))
                ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && (c == '\n' || c == '\r')) {
            lineStart = true;
        } else if (!inQuotes && c == ';') {
            i = skipToLineEnd(i);
            lineStart = true;
        }
    }
    return inQuotes;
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

// The file versions QSettings reported a format error on. It reports one only on the read that
// parses the file; later store objects of the process share that parse and report none.
std::set<FileVersion>& MalformedVersions() {
    static std::set<FileVersion> versions;
    return versions;
}
#endif

// Copies the settings file aside, unchanged, as "<file>.damaged" (or ".damaged.1", ".2", ... when
// that exists), unless a copy with the same bytes is there already. False when it cannot be copied.
bool CopyAside(const QString& path, const QByteArray& bytes) {
    for (int n = 0;; ++n) {
        const QString copy =
            path + QStringLiteral(".damaged") + (n == 0 ? QString() : QStringLiteral(".%1").arg(n));
        QFile existing(copy);
        if (existing.exists()) {
            if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() &&
                existing.readAll() == bytes)
                return true;
            continue;
        }
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written) file.remove();
        return written;
    }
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

std::unique_ptr<QSettings> CRegSettings::Open() const {
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             EncodeName(m_company), EncodeName(m_appName));
    // Only the per-user values count: no fall-back to organisation-wide or system-wide files.
    store->setFallbacksEnabled(false);
#ifdef Q_OS_UNIX
    store->sync();  // reads the file again when it changed on disk, which sets the read's status
    if (store->status() == QSettings::FormatError) {
        if (const auto version = VersionOf(store->fileName())) MalformedVersions().insert(*version);
    }
#endif
    return store;
}

QString CRegSettings::GetSetting(const QString& Section, const QString& Key, const QString& Default) const {
    return GetSettings(Section, {Key}, Default).constFirst();
}

QStringList CRegSettings::GetSettings(const QString& Section, const QStringList& Keys,
                                      const QString& Default) const {
    // A fresh QSettings re-reads the store whenever it changed on disk since it was last read.
    const auto store = Open();
    store->sync();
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
    const auto store = Open();
    if (!store->isWritable()) return false;
    if (!SetAsideIfDamaged(*store)) return false;
    Values paths;
    QList<QVariant> old;
    for (const auto& [key, setting] : KeysAndSettings) {
        paths.append({ValuePath(Section, key), setting});
        old.append(store->value(paths.last().first));
    }
    if (WriteValues(*store, paths)) return true;
    // QSettings keeps a change it could not write in a cache shared by every QSettings of the
    // process, where later reads would find it. Putting the old values back (they are pending too)
    // keeps reads at what the store holds.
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
#ifdef Q_OS_UNIX
    const QString path = store.fileName();
    const auto version = VersionOf(path);
    if (!version) return true;  // no file yet
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;  // QSettings cannot read it either
    const QByteArray bytes = file.readAll();
    if (!MalformedVersions().count(*version) && !LeavesAQuoteOpen(bytes)) return true;
    return CopyAside(path, bytes);
#else
    Q_UNUSED(store);
    return true;
#endif
}

QStringList CRegSettings::Sections() const {
    const auto store = Open();
    store->sync();
    QStringList sections;
    for (const QString& group : store->childGroups()) sections << DecodeName(group);
    return sections;
}

QString CRegSettings::Location() const { return Open()->fileName(); }

std::unique_ptr<QLockFile> CRegSettings::LockStore(int timeoutMs) const {
#ifdef Q_OS_WIN
    // The registry has no folder to put a file beside; the lock goes to the temporary folder.
    const QString path = QDir::tempPath() + QLatin1Char('/') + EncodeName(m_company) + QLatin1Char('-') +
                         EncodeName(m_appName) + QStringLiteral(".update.lock");
#else
    // Beside the settings file, and not QSettings' own "<file>.lock", which it takes while it
    // writes: holding that one here would block our own writes.
    const QString path = Location() + QStringLiteral(".update.lock");
#endif
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return nullptr;
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(kStaleLockMs);
    if (!lock->tryLock(timeoutMs)) return nullptr;
    return lock;
}
