// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The words of a mouse report, said once (plain C++, read by the tile rules too): the button
// mask, the shift mask and what a chord press began over.
#pragma once

#include <cstdint>

namespace surface {

// The Button argument of MouseDown and MouseUp: the one button that changed.
namespace button {
inline constexpr int16_t kNone = 0;
inline constexpr int16_t kLeft = 1;
inline constexpr int16_t kRight = 2;
inline constexpr int16_t kMiddle = 4;
}  // namespace button

// The Shift argument: the modifier keys held, added together. The rules compare whole masks for
// equality, never as bit tests (Shift alone is kShift; Shift with Ctrl is neither).
namespace shift {
inline constexpr int16_t kNone = 0;
inline constexpr int16_t kShift = 1;
inline constexpr int16_t kCtrl = 2;
inline constexpr int16_t kAlt = 4;
}  // namespace shift

// What the chord held now began over (the right button while the left is held, or the left
// button with Shift): no chord, a covered tile (it shows pressed looks and ends with them), or
// an uncovered number (its release may open the neighbours). Stored as the numbers 0, 1 and 2.
enum class ChordMode : int32_t { None = 0, OverCovered = 1, OverNumber = 2 };

}  // namespace surface
