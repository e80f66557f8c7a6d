// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The statistics kept for one field size: games played and won, streaks and winning times.
// Plain C++: the counting and the reading of stored texts need no window system.
#pragma once

#include "fieldsize.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// How a game ended. An abandoned game (a new field, or the window closed, while it was on)
// counts as played and not won, and breaks a winning streak as a loss does.
enum class GameResult { Won, Lost, Abandoned };

// What the analysis of a won game's record gives, in whole units so that the store keeps the
// same digits in every locale. Either is missing when the analysis could not give it (no record,
// or a win in no measurable time).
struct WinFigures {
    std::optional<int32_t> ThreeBVPerSecond = std::nullopt;  // thousandths of 3BV per second, at least 1
    std::optional<int32_t> Efficiency = std::nullopt;        // tenths of a percent
    bool operator==(const WinFigures&) const = default;
};

struct FinishedGame {
    FieldSize Size;
    GameResult Result = GameResult::Abandoned;
    int32_t Seconds = 0;      // the timer when the game was won; not used otherwise
    WinFigures Figures = {};  // of a win; not used otherwise
    bool operator==(const FinishedGame&) const = default;
};

// The figures of one field size. Every value is whole and not negative except CurrentStreak,
// which counts wins in a row when above 0 and losses in a row (abandoned games included) when
// below 0. The values stay consistent: Won <= Played, a streak never exceeds the games it is
// made of, WinningTimeCount <= Won and WinningTimeTotal <= WinningTimeCount * kMaxSeconds; the
// same holds for the efficiency count and total (kMaxEfficiency a win), and there is no best
// 3BV per second without a win.
struct FieldStatistics {
    int32_t Played = 0;
    int32_t Won = 0;
    int32_t CurrentStreak = 0;
    int32_t LongestWinningStreak = 0;
    int32_t LongestLosingStreak = 0;
    int64_t WinningTimeTotal = 0;  // seconds, summed over the wins
    int32_t WinningTimeCount = 0;
    int32_t BestThreeBVPerSecond = 0;  // thousandths; 0 before a win that gave one
    int64_t WonEfficiencyTotal = 0;    // tenths of a percent, summed over the wins that gave one
    int32_t WonEfficiencyCount = 0;
    bool operator==(const FieldStatistics&) const = default;
};

namespace Statistics {

// The longest time a win can take: the timer is a 16-bit count of seconds.
inline constexpr int32_t kMaxSeconds = 32767;
// The highest efficiency a win can have, in tenths of a percent: a 3BV of every tile of the
// largest field, cleared in one press.
inline constexpr int32_t kMaxEfficiency = 32767 * 1000;

// Adds one finished game. A win's seconds are held to 0 .. kMaxSeconds, its efficiency to
// 0 .. kMaxEfficiency; a loss or an abandoned game leaves the win figures alone. Counts stop at
// their largest value instead of wrapping.
void CountGame(FieldStatistics& figures, GameResult result, int32_t seconds, const WinFigures& win = {});

// A win's figures from its analysis (3BV per second, efficiency in percent), rounded to the
// stored units; a 3BV per second that rounds to 0 is kept as the least there is.
WinFigures ToWinFigures(std::optional<double> threeBVPerSecond, std::optional<double> efficiencyPercent);

// The best 3BV per second and the average efficiency (percent) of the wins; nothing before a win
// that gave one.
std::optional<double> BestThreeBVPerSecond(const FieldStatistics& figures);
std::optional<double> AverageEfficiencyPercent(const FieldStatistics& figures);

// Won games as a whole percentage of the games played, rounded to the nearest; 100 only when
// every game was won and 0 only when none was (or none was played).
int32_t WinRatePercent(const FieldStatistics& figures);

// The average winning time in whole seconds, rounded to the nearest; nothing before a win.
std::optional<int32_t> AverageWinningSeconds(const FieldStatistics& figures);

// The figures as stored: one decimal text per value, under these keys, in this order.
inline constexpr std::size_t kValueCount = 7;
inline constexpr std::array<const char*, kValueCount> kValueKeys = {"Played",
                                                                    "Won",
                                                                    "CurrentStreak",
                                                                    "LongestWinningStreak",
                                                                    "LongestLosingStreak",
                                                                    "WinningTimeTotal",
                                                                    "WinningTimeCount"};
using StoredTexts = std::array<std::string, kValueCount>;

StoredTexts ToTexts(const FieldStatistics& figures);

// Reads stored texts back, each value on its own: one that is not a decimal whole number (an
// optional "-" and digits, spaces around allowed) or lies outside its type's range is unknown, and
// so is a value not stored. The values read are then brought to the nearest consistent set: the
// game counts are never lowered (Played is raised to Won; an unknown count is the least the other
// figures allow), the streaks are held within what the counts allow (an unknown one is the least
// the current streak allows), and the winning-time total and count are kept together or not at
// all (both 0 when either is unknown, the count exceeds Won or the total exceeds count ×
// kMaxSeconds). Never fails.
FieldStatistics FromTexts(const StoredTexts& texts);
// Whether the stored texts are not exactly what writing the figures read from them gives (a
// value unreadable, out of its range, or repaired; nothing stored at all is not).
bool NeedsRepair(const StoredTexts& texts);

// The win figures as stored, beside the values above: the best 3BV per second in thousandths and
// the efficiency total (tenths of a percent) and count, decimal whole numbers.
inline constexpr std::size_t kWinValueCount = 3;
inline constexpr std::array<const char*, kWinValueCount> kWinValueKeys = {
    "BestThreeBVPerSecond", "WonEfficiencyTotal", "WonEfficiencyCount"};
using WinTexts = std::array<std::string, kWinValueCount>;

WinTexts ToWinTexts(const FieldStatistics& figures);
// Reads the win figures into figures already read by FromTexts, each value on its own as there:
// an unknown best, or one without a win, is none (0); the efficiency total and count are kept
// together or not at all (both 0 when either is unknown, the count exceeds Won or the total
// exceeds count × kMaxEfficiency). A file from before these values (none of them stored) reads
// as none of them and needs no repair.
void ReadWinTexts(FieldStatistics& figures, const WinTexts& texts);
bool NeedsRepair(const StoredTexts& texts, const WinTexts& win);

}  // namespace Statistics
