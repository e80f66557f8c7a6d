// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The settings store's encoding of section and key names. Decoding an encoded name gives the
// name back, so no two names share a stored name; and no encoded name can address anything but
// its own section or key: it holds neither of the store's separators nor a control character,
// does not start with "." and is not the registry's "Default", and is never the stored name of
// a section's unnamed value.
#include "cregsettings.h"
#include "qt_text.h"

#include <QStringList>

#include <optional>

using fuzzsupport::Require;

namespace {

int Hex(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
    return -1;
}

// Percent-decoding; nothing when a "%" is not followed by two upper-case hex digits.
std::optional<QString> Decode(const QString& encoded) {
    QString out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != QLatin1Char('%')) {
            out += encoded[i];
            continue;
        }
        if (i + 2 >= encoded.size()) return std::nullopt;
        const int high = Hex(encoded[i + 1]), low = Hex(encoded[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += QChar(static_cast<char16_t>(high * 16 + low));
        i += 2;
    }
    return out;
}

void CheckName(const QString& name) {
    const QString encoded = CRegSettings::EncodeName(name);
    Require(Decode(encoded) == name);
    for (QChar c : encoded)
        Require(c != QLatin1Char('/') && c != QLatin1Char('\\') && c.unicode() >= 0x20 &&
                c.unicode() != 0x7F);
    Require(!encoded.startsWith(QLatin1Char('.')));
    Require(encoded.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0);
    Require(encoded != CRegSettings::kUnnamedValueName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString section = fuzzsupport::TextOf(in, 64);
    const QString key = fuzzsupport::Utf8(in.ConsumeRemainingBytesAsString());
    CheckName(section);
    CheckName(key);
    // A section and a key joined as the store addresses a value part into exactly those two.
    const QStringList parts =
        (CRegSettings::EncodeName(section) + QLatin1Char('/') + CRegSettings::EncodeName(key))
            .split(QLatin1Char('/'));
    Require(parts.size() == 2);
    return 0;
}
