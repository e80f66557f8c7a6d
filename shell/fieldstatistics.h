// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The statistics kept for one field size: games played and won, streaks and winning times.
// Plain C++: the counting and the reading of stored texts need no window system.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A field size as the statistics and the best times key it: rows, columns, bombs (ordered so).
struct FieldSize {
    int32_t Rows = 0;
    int32_t Cols = 0;
    int32_t Bombs = 0;
    // A logic field (one laid out to be won without a guess) keeps tables of its own.
    bool Logic = false;
    bool operator==(const FieldSize&) const = default;
    bool operator<(const FieldSize& o) const {
        if (Rows != o.Rows) return Rows < o.Rows;
        if (Cols != o.Cols) return Cols < o.Cols;
        return Bombs != o.Bombs ? Bombs < o.Bombs : Logic < o.Logic;
    }
};

// How a game ended. An abandoned game (a new field, or the window closed, while it was on)
// counts as played and not won, and breaks a winning streak as a loss does.
enum class GameResult { Won, Lost, Abandoned };

struct FinishedGame {
    FieldSize Size;
    GameResult Result = GameResult::Abandoned;
    int32_t Seconds = 0;  // the timer when the game was won; not used otherwise
    bool operator==(const FinishedGame&) const = default;
};

// The figures of one field size. Every value is whole and not negative except CurrentStreak,
// which counts wins in a row when above 0 and losses in a row (abandoned games included) when
// below 0. The values stay consistent: Won <= Played, a streak never exceeds the games it is
// made of, WinningTimeCount <= Won and WinningTimeTotal <= WinningTimeCount * kMaxSeconds.
struct FieldStatistics {
    int32_t Played = 0;
    int32_t Won = 0;
    int32_t CurrentStreak = 0;
    int32_t LongestWinningStreak = 0;
    int32_t LongestLosingStreak = 0;
    int64_t WinningTimeTotal = 0;  // seconds, summed over the wins
    int32_t WinningTimeCount = 0;
    bool operator==(const FieldStatistics&) const = default;
};

namespace GameStatistics {

// The longest time a win can take: the timer is a 16-bit count of seconds.
inline constexpr int32_t kMaxSeconds = 32767;

// Adds one finished game. A win's seconds are held to 0 .. kMaxSeconds. Counts stop at their
// largest value instead of wrapping.
void CountGame(FieldStatistics& figures, GameResult result, int32_t seconds);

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

}  // namespace GameStatistics
