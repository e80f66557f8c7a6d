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

// The stored value when it lies within low .. high, nothing otherwise.
std::optional<int64_t> InRange(const std::string& text, int64_t low, int64_t high) {
    const std::optional<int64_t> value = Parse(text);
    if (value && *value >= low && *value <= high) return value;
    return std::nullopt;
}

int32_t Narrow(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, -kMaxCount, kMaxCount));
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
    const std::optional<int64_t> played = InRange(t[0], 0, kMaxCount);
    const std::optional<int64_t> won = InRange(t[1], 0, kMaxCount);
    const int64_t streak = InRange(t[2], -kMaxCount, kMaxCount).value_or(0);
    const std::optional<int64_t> winning = InRange(t[3], 0, kMaxCount);
    const std::optional<int64_t> losing = InRange(t[4], 0, kMaxCount);
    const std::optional<int64_t> total = InRange(t[5], 0, std::numeric_limits<int64_t>::max());
    const std::optional<int64_t> count = InRange(t[6], 0, kMaxCount);

    FieldStatistics f;
    // An unknown count is the least the other figures allow; a known one is never lowered.
    int64_t w = won ? *won : std::max({winning.value_or(0), streak, count.value_or(0)});
    if (!won && played) w = std::min(w, *played);
    const int64_t p = played ? std::max(*played, w) : w + std::max({losing.value_or(0), -streak, int64_t{0}});
    f.Played = Narrow(p);
    f.Won = Narrow(w);
    f.CurrentStreak = Narrow(std::clamp<int64_t>(streak, -MaxLosses(f), f.Won));
    const int32_t wins = std::max(f.CurrentStreak, 0);
    const int32_t losses = std::max(-f.CurrentStreak, 0);
    f.LongestWinningStreak = Narrow(winning ? std::clamp<int64_t>(*winning, wins, f.Won) : wins);
    f.LongestLosingStreak = Narrow(losing ? std::clamp<int64_t>(*losing, losses, MaxLosses(f)) : losses);
    if (count && total && *count <= f.Won && *total <= *count * kMaxSeconds) {
        f.WinningTimeCount = Narrow(*count);
        f.WinningTimeTotal = *total;
    }
    return f;
}

bool NeedsRepair(const StoredTexts& t) {
    if (std::all_of(t.begin(), t.end(), [](const std::string& text) { return text.empty(); })) return false;
    return ToTexts(FromTexts(t)) != t;
}

}  // namespace GameStatistics
