// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A quick read-only look at the settings file, for a command that reads thousands of sections at
// once (QSettings parses every value of a big store first, which alone takes a second at 100 000
// sections).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One pass over the bytes of a settings file in the store's text format, keeping the sections
// whose names start with one of the prefixes, with their keys and values. It reads only the plain
// form QSettings itself writes, and reads that exactly as QSettings does; a file holding anything
// else is refused as a whole (Read gives nothing), so that the caller reads it through the store
// instead:
// - lines end in "\n" alone; a carriage return, another control character (a tab inside a value
//   aside), a line that goes on past its end (a backslash or an open quote at its end), a comment,
//   a line starting with a space, a broken section header, or a line that is neither a header nor
//   "key=value" is refused;
// - section names are letters, digits and "_"; keys too, with "%20" for a space, so that no key
//   can reach another section (as "/" or "\" would);
// - in a kept section, a section or a key found twice is refused, and so is a value that is not
//   plain: unquoted without quotes, backslashes, commas and spaces at its ends, or wholly quoted
//   with no escape but \\ and \", never starting with "@", in valid UTF-8.
class CIniScan {
public:
    [[nodiscard]] static std::optional<CIniScan> Read(QByteArray bytes, const QStringList& Prefixes);

    // The names of the kept sections that hold a value, in the order of the file.
    const QStringList& Sections() const { return m_names; }
    // As CRegSettings::GetSettings reads them: the texts of Keys in Section, in their order, or
    // Default for a value that is missing or empty.
    QStringList GetSettings(const QString& Section, const QStringList& Keys, const QString& Default) const;

private:
    struct Value {
        qsizetype keyBegin, keyEnd, begin, end;  // byte ranges in m_bytes
    };
    struct Kept {
        std::size_t first = 0, count = 0;  // a kept section's values in m_values
    };
    CIniScan() = default;
    bool ReadLines(const QStringList& Prefixes);
    bool ReadValue(qsizetype begin, qsizetype equals, qsizetype end, Kept& section);
    QString Text(const Value& value) const;
    // The bytes each key is written as in the file, empty for a key no kept value has.
    const std::vector<QByteArray>& FileKeys(const QStringList& Keys) const;

    QByteArray m_bytes;
    QStringList m_names;
    QHash<QString, Kept> m_sections;
    std::vector<Value> m_values;
    // The keys last asked and their bytes: a caller asks the same keys of section after section.
    mutable QStringList m_askedKeys;
    mutable std::vector<QByteArray> m_askedFileKeys;
};
