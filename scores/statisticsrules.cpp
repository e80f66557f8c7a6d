// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "statisticsrules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Statistics {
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
    if (f.Won == 0) f.BestThreeBVPerSecond = 0;
    f.BestThreeBVPerSecond = std::max(f.BestThreeBVPerSecond, 0);
    f.WonEfficiencyCount = std::clamp(f.WonEfficiencyCount, 0, f.Won);
    f.WonEfficiencyTotal = std::clamp<int64_t>(f.WonEfficiencyTotal, 0,
                                               static_cast<int64_t>(f.WonEfficiencyCount) * kMaxEfficiency);
}

// A figure rounded to a whole count of its units, held to 0 .. high.
int32_t Units(double value, double perUnit, int32_t high) {
    if (!std::isfinite(value)) return value > 0 ? high : 0;
    return static_cast<int32_t>(std::clamp(std::round(value * perUnit), 0.0, static_cast<double>(high)));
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

void CountGame(FieldStatistics& f, GameResult result, int32_t seconds, const WinFigures& win) {
    f.Played = Increment(f.Played);
    if (result == GameResult::Won) {
        f.Won = Increment(f.Won);
        f.CurrentStreak = f.CurrentStreak > 0 ? Increment(f.CurrentStreak) : 1;
        f.LongestWinningStreak = std::max(f.LongestWinningStreak, f.CurrentStreak);
        f.WinningTimeCount = Increment(f.WinningTimeCount);
        f.WinningTimeTotal += std::clamp(seconds, 0, kMaxSeconds);
        if (win.ThreeBVPerSecond)
            f.BestThreeBVPerSecond = std::max(f.BestThreeBVPerSecond, std::max(*win.ThreeBVPerSecond, 1));
        if (win.Efficiency && f.WonEfficiencyCount < kMaxCount) {
            f.WonEfficiencyCount = Increment(f.WonEfficiencyCount);
            f.WonEfficiencyTotal += std::clamp(*win.Efficiency, 0, kMaxEfficiency);
        }
    } else {
        f.CurrentStreak = f.CurrentStreak < 0 ? std::max(f.CurrentStreak - 1, -kMaxCount) : -1;
        f.LongestLosingStreak = std::max(f.LongestLosingStreak, -f.CurrentStreak);
    }
    Clamp(f);
}

WinFigures ToWinFigures(std::optional<double> threeBVPerSecond, std::optional<double> efficiencyPercent) {
    WinFigures win;
    if (threeBVPerSecond && !std::isnan(*threeBVPerSecond))
        win.ThreeBVPerSecond = std::max(Units(*threeBVPerSecond, 1000.0, kMaxCount), 1);
    if (efficiencyPercent && !std::isnan(*efficiencyPercent))
        win.Efficiency = Units(*efficiencyPercent, 10.0, kMaxEfficiency);
    return win;
}

std::optional<double> BestThreeBVPerSecond(const FieldStatistics& f) {
    if (f.BestThreeBVPerSecond <= 0) return std::nullopt;
    return f.BestThreeBVPerSecond / 1000.0;
}

std::optional<double> AverageEfficiencyPercent(const FieldStatistics& f) {
    if (f.WonEfficiencyCount <= 0) return std::nullopt;
    return static_cast<double>(f.WonEfficiencyTotal) / f.WonEfficiencyCount / 10.0;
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

WinTexts ToWinTexts(const FieldStatistics& f) {
    return {std::to_string(f.BestThreeBVPerSecond), std::to_string(f.WonEfficiencyTotal),
            std::to_string(f.WonEfficiencyCount)};
}

void ReadWinTexts(FieldStatistics& f, const WinTexts& t) {
    const std::optional<int64_t> best = InRange(t[0], 0, kMaxCount);
    const std::optional<int64_t> total = InRange(t[1], 0, std::numeric_limits<int64_t>::max());
    const std::optional<int64_t> count = InRange(t[2], 0, kMaxCount);
    f.BestThreeBVPerSecond = best && f.Won > 0 ? Narrow(*best) : 0;
    f.WonEfficiencyTotal = 0;
    f.WonEfficiencyCount = 0;
    if (count && total && *count <= f.Won && *total <= *count * kMaxEfficiency) {
        f.WonEfficiencyCount = Narrow(*count);
        f.WonEfficiencyTotal = *total;
    }
}

bool NeedsRepair(const StoredTexts& t, const WinTexts& win) {
    if (NeedsRepair(t)) return true;
    // Nothing stored: a size from before the win figures, or none at all.
    if (std::all_of(win.begin(), win.end(), [](const std::string& text) { return text.empty(); }))
        return false;
    FieldStatistics f = FromTexts(t);
    ReadWinTexts(f, win);
    return ToWinTexts(f) != win;
}

}  // namespace Statistics
