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

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Only spaces are trimmed, as in the path parts' original definition; other white space stays.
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

QString CRegSettings::ValuePath(const QString& Section, const QString& Key) {
    const QString name = (Key == QLatin1String("*") || Key.isEmpty()) ? kUnnamedValueName : EncodeName(Key);
    return Section.isEmpty() ? name : EncodeName(Section) + QLatin1Char('/') + name;
}

std::unique_ptr<QSettings> CRegSettings::Open() const {
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             EncodeName(m_company), EncodeName(m_appName));
    // Only the per-user values count: no fall-back to organisation-wide or system-wide files.
    store->setFallbacksEnabled(false);
    return store;
}

QString CRegSettings::GetSetting(const QString& Section, const QString& Key, const QString& Default) const {
    // A fresh QSettings re-reads the store whenever it changed on disk since it was last read.
    const auto store = Open();
    store->sync();
    const QVariant value = store->value(ValuePath(Section, Key));
    if (!value.isValid()) return Default;
    // The store's text format reads an unquoted text with commas as a list; the text is the list
    // joined again. The type of the stored value is not examined otherwise.
    const QString text = value.userType() == QMetaType::QStringList
                             ? value.toStringList().join(QLatin1Char(','))
                             : value.toString();
    return text.isEmpty() ? Default : text;
}

bool CRegSettings::SaveSetting(const QString& Section, const QString& Key, const QString& Setting) {
    return SaveSettings(Section, {{Key, Setting}});
}

bool CRegSettings::SaveSettings(const QString& Section, const Values& KeysAndSettings) {
    const auto store = Open();
    if (!store->isWritable()) return false;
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
