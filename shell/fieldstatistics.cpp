// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "fieldstatistics.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace GameStatistics {
namespace {

constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();

int32_t Increment(int32_t count) { return count < kMaxCount ? count + 1 : count; }

// The largest values the ones already known allow.
int32_t MaxLosses(const FieldStatistics& f) { return f.Played - f.Won; }
int64_t MaxTimeTotal(const FieldStatistics& f) {
    return static_cast<int64_t>(f.WinningTimeCount) * kMaxSeconds;
}

// Holds every value inside the range the values before it allow, so that counting at the
// largest counts cannot make the figures inconsistent.
void Clamp(FieldStatistics& f) {
    f.Won = std::clamp(f.Won, 0, f.Played);
    f.CurrentStreak = std::clamp(f.CurrentStreak, -MaxLosses(f), f.Won);
    f.LongestWinningStreak = std::clamp(f.LongestWinningStreak, 0, f.Won);
    f.LongestLosingStreak = std::clamp(f.LongestLosingStreak, 0, MaxLosses(f));
    f.WinningTimeCount = std::clamp(f.WinningTimeCount, 0, f.Won);
    f.WinningTimeTotal = std::clamp<int64_t>(f.WinningTimeTotal, 0, MaxTimeTotal(f));
}

// A decimal whole number with an optional "-", spaces around it allowed; nothing otherwise.
std::optional<int64_t> Parse(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(' ') + 1;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The stored value when it lies within low .. high, 0 otherwise.
int64_t InRange(const std::string& text, int64_t low, int64_t high) {
    const std::optional<int64_t> value = Parse(text);
    return value && *value >= low && *value <= high ? *value : 0;
}

}  // namespace

void CountGame(FieldStatistics& f, GameResult result, int32_t seconds) {
    f.Played = Increment(f.Played);
    if (result == GameResult::Won) {
        f.Won = Increment(f.Won);
        f.CurrentStreak = f.CurrentStreak > 0 ? Increment(f.CurrentStreak) : 1;
        f.LongestWinningStreak = std::max(f.LongestWinningStreak, f.CurrentStreak);
        f.WinningTimeCount = Increment(f.WinningTimeCount);
        f.WinningTimeTotal += std::clamp(seconds, 0, kMaxSeconds);
    } else {
        f.CurrentStreak = f.CurrentStreak < 0 ? std::max(f.CurrentStreak - 1, -kMaxCount) : -1;
        f.LongestLosingStreak = std::max(f.LongestLosingStreak, -f.CurrentStreak);
    }
    Clamp(f);
}

int32_t WinRatePercent(const FieldStatistics& f) {
    if (f.Played <= 0) return 0;
    const int64_t percent =
        (static_cast<int64_t>(f.Won) * 200 + f.Played) / (2 * static_cast<int64_t>(f.Played));
    if (f.Won < f.Played && percent >= 100) return 99;
    if (f.Won > 0 && percent <= 0) return 1;
    return static_cast<int32_t>(percent);
}

std::optional<int32_t> AverageWinningSeconds(const FieldStatistics& f) {
    if (f.WinningTimeCount <= 0) return std::nullopt;
    const int64_t count = f.WinningTimeCount;
    return static_cast<int32_t>((f.WinningTimeTotal * 2 + count) / (2 * count));
}

StoredTexts ToTexts(const FieldStatistics& f) {
    return {std::to_string(f.Played),
            std::to_string(f.Won),
            std::to_string(f.CurrentStreak),
            std::to_string(f.LongestWinningStreak),
            std::to_string(f.LongestLosingStreak),
            std::to_string(f.WinningTimeTotal),
            std::to_string(f.WinningTimeCount)};
}

FieldStatistics FromTexts(const StoredTexts& t) {
    FieldStatistics f;
    f.Played = static_cast<int32_t>(InRange(t[0], 0, kMaxCount));
    f.Won = static_cast<int32_t>(InRange(t[1], 0, f.Played));
    f.CurrentStreak = static_cast<int32_t>(InRange(t[2], -MaxLosses(f), f.Won));
    f.LongestWinningStreak = static_cast<int32_t>(InRange(t[3], 0, f.Won));
    f.LongestLosingStreak = static_cast<int32_t>(InRange(t[4], 0, MaxLosses(f)));
    // The count is checked before the total it bounds, though it is stored after it.
    f.WinningTimeCount = static_cast<int32_t>(InRange(t[6], 0, f.Won));
    f.WinningTimeTotal = InRange(t[5], 0, MaxTimeTotal(f));
    return f;
}

}  // namespace GameStatistics
