// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The tests' one reading of picture ids as characters, so a field or a counter reads as text.
#pragma once

#include "pictureids.h"

namespace testing_support {

// A tile's picture as one character: # covered, . open, 1-8 numbers, * bomb, X exploded, F flag,
// W wrong flag, ? question mark, q pressed question mark; ~ for any other picture.
inline char TileGlyph(int picture) {
    if (picture > artwork::tile::kNumberBase && picture <= artwork::tile::kLastNumber)
        return static_cast<char>('0' + picture - artwork::tile::kNumberBase);
    switch (picture) {
        case artwork::tile::kCovered:
            return '#';
        case artwork::tile::kOpen:
            return '.';
        case artwork::tile::kBomb:
            return '*';
        case artwork::tile::kExploded:
            return 'X';
        case artwork::tile::kFlag:
            return 'F';
        case artwork::tile::kWrongFlag:
            return 'W';
        case artwork::tile::kQuestion:
            return '?';
        case artwork::tile::kPressedQuestion:
            return 'q';
        default:
            return '~';
    }
}

// A counter place's picture as one character: the digit itself, - for the minus sign, ? for a
// place without a digit picture.
inline char DigitGlyph(int picture) {
    if (picture >= artwork::digit::kZero && picture <= artwork::digit::kNine)
        return static_cast<char>('0' + picture - artwork::digit::kZero);
    return picture == artwork::digit::kMinus ? '-' : '?';
}

}  // namespace testing_support
