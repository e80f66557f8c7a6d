// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The picture ids of the artwork set and the size of each kind of picture. Plain C++, so that
// the tile rules, which run without a window system, name the looks they show by these words.
#pragma once

#include <cstdint>

namespace artwork {

// The counter glyphs: the digits 0 .. 9 are kZero .. kZero + 9, then the minus sign.
namespace digit {
inline constexpr int16_t kZero = 101;
inline constexpr int16_t kNine = 110;
inline constexpr int16_t kMinus = 111;
inline constexpr int kWidth = 13;
inline constexpr int kHeight = 23;
}  // namespace digit

// The tile looks.
namespace tile {
inline constexpr int16_t kCovered = 201;
inline constexpr int16_t kOpen = 202;  // uncovered with no bomb around; also the pressed look
inline constexpr int16_t kBomb = 203;
inline constexpr int16_t kExploded = 204;
inline constexpr int16_t kFlag = 205;
inline constexpr int16_t kWrongFlag = 206;
inline constexpr int16_t kQuestion = 207;
inline constexpr int16_t kPressedQuestion = 208;
inline constexpr int16_t kNumberBase = 300;  // 301 .. 308: uncovered, showing 1 .. 8
inline constexpr int16_t kLastNumber = 308;
inline constexpr int kSize = 16;  // every tile look and number is kSize x kSize pixels
}  // namespace tile

// The faces of the button in the status strip.
namespace face {
inline constexpr int32_t kSmile = 401;
inline constexpr int32_t kPressed = 402;  // the smile on the pressed button
inline constexpr int32_t kSurprised = 403;
inline constexpr int32_t kWon = 404;  // sunglasses
inline constexpr int32_t kLost = 405;
inline constexpr int kSize = 26;
}  // namespace face

}  // namespace artwork
