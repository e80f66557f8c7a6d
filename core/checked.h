// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Checked integer conversions shared by every layer of the game.
//
// The game keeps tile values, flags and counter values as 16-bit numbers and control fields as
// 32-bit numbers. Arithmetic that leaves the range of its type is an overflow error that reaches
// the caller of the operation; these helpers are the one place where that check is made.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace fuse {

// Raised when a value does not fit the 16- or 32-bit range it is stored in.
class OverflowError : public std::overflow_error {
public:
    explicit OverflowError(const std::string& what) : std::overflow_error(what) {}
};

// Flags are 16-bit values: -1 (all bits set) for true, 0 for false.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

constexpr int16_t Flag(bool value) { return value ? kTrue : kFalse; }
constexpr bool IsSet(int16_t flag) { return flag != 0; }

template <typename T>
T CheckedNarrow(long long value, const char* what) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw OverflowError(std::string(what) + ": " + std::to_string(value) + " is out of range");
    return static_cast<T>(value);
}

inline int16_t ToInt16(long long value) { return CheckedNarrow<int16_t>(value, "16-bit overflow"); }
inline int32_t ToInt32(long long value) { return CheckedNarrow<int32_t>(value, "32-bit overflow"); }

// Holds a value at the nearer 16-bit limit instead of failing: for counts shown to the player,
// which must never stop the game however far they run.
inline int16_t Saturate16(long long value) {
    return static_cast<int16_t>(std::clamp<long long>(value, std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max()));
}

inline int16_t Add16(int16_t a, int16_t b) { return ToInt16(static_cast<long long>(a) + b); }
inline int16_t Sub16(int16_t a, int16_t b) { return ToInt16(static_cast<long long>(a) - b); }
inline int16_t Mul16(int16_t a, int16_t b) { return ToInt16(static_cast<long long>(a) * b); }
inline int32_t Add32(int32_t a, int32_t b) { return ToInt32(static_cast<long long>(a) + b); }
inline int32_t Sub32(int32_t a, int32_t b) { return ToInt32(static_cast<long long>(a) - b); }

// Rounds to the nearest whole number with halves going to the even neighbour, then checks the
// 32-bit range (not a number is an overflow too: it has no whole value).
inline int32_t RoundToInt32(double value) {
    if (!std::isfinite(value)) throw OverflowError("32-bit overflow: not a finite number");
    const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        throw OverflowError("32-bit overflow: " + std::to_string(value));
    return static_cast<int32_t>(rounded);
}

inline int16_t RoundToInt16(double value) { return ToInt16(RoundToInt32(value)); }

}  // namespace fuse
