// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The game's reader of "a text holding a number" (surface::ReadNumber, and surface::ToLong over
// it, which converts stored and typed sizes), held to a reference written here from its
// contract: an optional sign, digits with an optional point, an optional exponent, white space
// around allowed, read the same in every locale; too large a number is infinite, too small one
// is 0; ToLong rounds halves to even and refuses what leaves 32 bits, with only its two errors.
// Whole numbers written by the game read back as themselves.
#include "checked.h"
#include "numbertext.h"
#include "qt_text.h"

#include <QByteArray>
#include <QVariant>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

using fuzzsupport::Require;

namespace {

bool Digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Sign, mantissa with at least one digit, optional exponent with at least one digit.
bool Grammar(const QString& t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    while (i < n && Digit(t[i])) ++i, ++digits;
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && Digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
        qsizetype exponent = 0;
        while (i < n && Digit(t[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == n;
}

QString Strip(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].isSpace()) ++first;
    while (last > first && text[last - 1].isSpace()) --last;
    return text.mid(first, last - first);
}

enum class Outcome { Value, NotANumber, Overflow };
struct Reading {
    Outcome outcome;
    int32_t value = 0;
};

// The number read in the C locale; a value too large for a double overflows, one too close to 0
// for it is 0.
Reading Reference(const QString& text) {
    const QString t = Strip(text);
    if (!Grammar(t)) return {Outcome::NotANumber};
    const QByteArray ascii = t.toLatin1();
    const double value = std::strtod(ascii.constData(), nullptr);
    if (!std::isfinite(value)) return {Outcome::Overflow};
    const double rounded = std::nearbyint(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return {Outcome::Overflow};
    return {Outcome::Value, static_cast<int32_t>(rounded)};
}

Reading Panel(const QVariant& text) {
    try {
        return {Outcome::Value, surface::ToLong(text)};
    } catch (const fuse::OverflowError&) {
        return {Outcome::Overflow};
    } catch (const std::invalid_argument&) {
        return {Outcome::NotANumber};
    }
    // Any other error leaves this function and ends the run as a finding.
}

bool Same(const Reading& a, const Reading& b) {
    return a.outcome == b.outcome && (a.outcome != Outcome::Value || a.value == b.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int32_t whole = in.ConsumeIntegral<int32_t>();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const QString text = fuzzsupport::Utf8(bytes);

    const Reading panel = Panel(text);
    Require(Same(panel, Reference(text)));
    Require(Same(Panel(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))), panel));

    const std::optional<double> read = surface::ReadNumber(text);
    const QString stripped = Strip(text);
    Require(read.has_value() == Grammar(stripped));
    if (read) {
        const double expected = std::strtod(stripped.toLatin1().constData(), nullptr);
        // Below the normal doubles the reader may give 0 or the nearest tiny double.
        Require(*read == expected || (std::fabs(expected) < DBL_MIN && *read == 0));
    }

    // A whole number as the game writes it, padded as a stored or typed one may be.
    const QString written = QString::number(whole);
    for (const QString& form : {written, QStringLiteral(" %1\t").arg(written), written + QStringLiteral(".0"),
                                written + QStringLiteral("e0")}) {
        const Reading again = Panel(form);
        Require(again.outcome == Outcome::Value && again.value == whole);
    }
    return 0;
}
