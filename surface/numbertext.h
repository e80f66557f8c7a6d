// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The one reading of "a text holding a number", shared by the game panel (its BuildGrid
// arguments) and the shell (stored field sizes and the custom field dialog's boxes).
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace surface {

// A text holds a number when, white space around it aside, it is an optional sign, decimal
// digits with an optional point (digits on at least one side of it) and an optional exponent
// ("e" or "E", an optional sign, digits). It reads the same in every locale. Nothing for any
// other text, the empty text included. A number too large for a double reads as the infinity of
// its sign, one too small as zero.
std::optional<double> ReadNumber(const QString& text);

// A number (integer, floating point or boolean, true being -1) or a text holding one as a 32-bit
// integer, fractions rounded to the nearest whole number and halves to even. Throws
// std::invalid_argument for anything else and fuse::OverflowError for a value outside 32 bits.
int32_t ToLong(const QVariant& value);

}  // namespace surface
