// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "ciniscan.h"

#include <QByteArrayView>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The end of the key that starts at begin: name characters and "%20"; begin when there is none.
qsizetype KeyEnd(const char* p, qsizetype begin, qsizetype end) {
    qsizetype i = begin;
    while (i < end) {
        if (IsNameChar(p[i]))
            ++i;
        else if (p[i] == '%' && end - i >= 3 && p[i + 1] == '2' && p[i + 2] == '0')
            i += 3;
        else
            break;
    }
    return i;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }

// Whether QSettings ends the line of this value where the "\n" after it is: no quote left open,
// no backslash before the line break, no comment (";" outside quotes) and no carriage return.
bool EndsWithTheLine(const char* p, qsizetype size) {
    bool quoted = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = p[i];
        if (IsControl(c)) return false;
        if (c == '\\') {
            // The backslash takes the next byte with it, whatever it is.
            if (++i == size || IsControl(p[i])) return false;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            return false;
        }
    }
    return !quoted;
}

// Whether a value reads as the text of its bytes alone: unquoted, or wholly quoted with only \\ and
// \" escaped; never a list (a comma outside quotes), never QSettings' "@" forms, and valid UTF-8.
bool IsPlain(const char* p, qsizetype size) {
    if (size == 0) return true;
    bool high = false;
    if (p[0] == '"') {
        if (size < 2 || p[size - 1] != '"' || p[1] == '@') return false;
        for (qsizetype i = 1; i < size - 1; ++i) {
            if (p[i] == '"') return false;
            if (p[i] == '\\' && (++i == size - 1 || (p[i] != '\\' && p[i] != '"'))) return false;
            high = high || static_cast<unsigned char>(p[i]) >= 0x80;
        }
    } else {
        const auto space = [](char c) { return c == ' ' || c == '\t'; };
        if (p[0] == '@' || space(p[0]) || space(p[size - 1])) return false;
        for (qsizetype i = 0; i < size; ++i) {
            if (p[i] == '"' || p[i] == '\\' || p[i] == ',') return false;
            high = high || static_cast<unsigned char>(p[i]) >= 0x80;
        }
    }
    return !high || QByteArrayView(p, size).isValidUtf8();
}

// Whether a name is one that the store's encoding (CRegSettings::EncodeName) leaves as it is and
// the file holds as letters, digits, "_" and "%20" for a space: the only names the scan keeps. A
// name EncodeName changes ("Default", one with "%" or "/") is never among them.
bool IsKeptName(QStringView name) {
    if (name.isEmpty() || name.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0) return false;
    for (const QChar c : name)
        if (c != QLatin1Char(' ') && (c.unicode() >= 0x80 || !IsNameChar(static_cast<char>(c.unicode()))))
            return false;
    return true;
}

// The bytes of a kept name (IsKeptName) as the file writes it.
QByteArray FileNameOf(QStringView name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char(' '))
            bytes.append("%20", 3);
        else
            bytes.append(static_cast<char>(c.unicode()));
    }
    return bytes;
}

}  // namespace

std::optional<CIniScan> CIniScan::Read(QByteArray bytes, const QStringList& Prefixes) {
    CIniScan scan;
    scan.m_bytes = std::move(bytes);
    if (!scan.ReadLines(Prefixes)) return std::nullopt;
    return scan;
}

bool CIniScan::ReadLines(const QStringList& Prefixes) {
    const char* const p = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    QString name;  // the kept section being read, if any
    Kept section;
    bool kept = false;
    const auto close = [&] {
        if (kept && section.count > 0) m_names << name;
        if (kept) m_sections.insert(name, section);
        kept = false;
    };
    for (qsizetype begin = 0; begin < size;) {
        qsizetype end = m_bytes.indexOf('\n', begin);
        if (end < 0) end = size;
        if (end == begin) {
            begin = end + 1;
            continue;
        }
        if (p[begin] == '[') {
            qsizetype last = begin + 1;
            while (last < end && IsNameChar(p[last])) ++last;
            if (last == begin + 1 || last != end - 1 || p[last] != ']') return false;
            close();
            const QLatin1StringView header(p + begin + 1, last - begin - 1);
            // "[General]" holds the store's top-level values, which no section is.
            kept = header.compare(QLatin1String("general"), Qt::CaseInsensitive) != 0 &&
                   std::any_of(Prefixes.begin(), Prefixes.end(),
                               [&](const QString& prefix) { return header.startsWith(prefix); });
            if (kept) name = header;
            if (kept && m_sections.contains(name)) return false;  // QSettings would merge the two
            section = {m_values.size(), 0};
        } else {
            const qsizetype equals = KeyEnd(p, begin, end);
            if (equals == begin || equals == end || p[equals] != '=') return false;
            if (!EndsWithTheLine(p + equals + 1, end - equals - 1)) return false;
            if (kept && !ReadValue(begin, equals, end, section)) return false;
        }
        begin = end + 1;
    }
    close();
    return true;
}

bool CIniScan::ReadValue(qsizetype begin, qsizetype equals, qsizetype end, Kept& section) {
    const char* const p = m_bytes.constData();
    if (!IsPlain(p + equals + 1, end - equals - 1)) return false;
    const QByteArrayView key(p + begin, equals - begin);
    for (std::size_t i = section.first; i < section.first + section.count; ++i) {
        const Value& other = m_values[i];
        if (QByteArrayView(p + other.keyBegin, other.keyEnd - other.keyBegin) == key) return false;
    }
    m_values.push_back({begin, equals, equals + 1, end});
    ++section.count;
    return true;
}

QString CIniScan::Text(const Value& value) const {
    const char* const p = m_bytes.constData();
    const QByteArrayView bytes(p + value.begin, value.end - value.begin);
    if (bytes.isEmpty() || bytes.front() != '"') {
        const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        return ascii ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    }
    QByteArray inner;
    inner.reserve(bytes.size());
    for (qsizetype i = 1; i < bytes.size() - 1; ++i) inner += bytes[i] == '\\' ? bytes[++i] : bytes[i];
    return QString::fromUtf8(inner);
}

const std::vector<QByteArray>& CIniScan::FileKeys(const QStringList& Keys) const {
    // The same list (shared, not only equal) as the last call's: its keys' bytes are known.
    if (Keys.constData() == m_askedKeys.constData() && Keys.size() == m_askedKeys.size())
        return m_askedFileKeys;
    m_askedKeys = Keys;
    m_askedFileKeys.clear();
    for (const QString& key : Keys)
        m_askedFileKeys.push_back(IsKeptName(key) ? FileNameOf(key) : QByteArray());
    return m_askedFileKeys;
}

QStringList CIniScan::GetSettings(const QString& Section, const QStringList& Keys,
                                  const QString& Default) const {
    QStringList texts(Keys.size(), Default);
    // Only a kept name can name a kept section or key.
    if (!IsKeptName(Section) || Section.contains(QLatin1Char(' '))) return texts;
    const auto found = m_sections.constFind(Section);
    if (found == m_sections.cend()) return texts;
    const std::vector<QByteArray>& fileKeys = FileKeys(Keys);
    for (std::size_t i = found->first; i < found->first + found->count; ++i) {
        const Value& value = m_values[i];
        const QByteArrayView key(m_bytes.constData() + value.keyBegin, value.keyEnd - value.keyBegin);
        for (std::size_t k = 0; k < fileKeys.size(); ++k) {
            if (fileKeys[k] != key) continue;
            const QString text = Text(value);
            if (!text.isEmpty()) texts[static_cast<qsizetype>(k)] = text;
        }
    }
    return texts;
}
