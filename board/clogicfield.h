// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The maker of logic fields: fields that can be won from a given start tile by deduction alone.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace logicfield {

// The densest logic field the maker offers, in bombs per hundred tiles: above it a field that
// needs no guess is too rare to be found in time, and the game plays an ordinary field.
inline constexpr int32_t kMaxPercent = 25;
// The time the game gives the maker before it plays an ordinary field instead.
inline constexpr std::chrono::milliseconds kTimeLimit{300};

// True when the maker may be asked for this field: at most kMaxPercent bombs per hundred tiles,
// and room for the start tile's opening (the tile and its neighbours) however the start lies.
bool Supported(int32_t Rows, int32_t Cols, int32_t Bombs);

// What one call cost: fields drawn, repairs made, and whether a logic field came out.
struct Effort {
    int32_t Draws = 0;
    int32_t Repairs = 0;
    bool FirstTryWon = false;
};

// A logic field around `StartID`: the start tile and its neighbours hold no bomb, and the solver
// wins the field from the start without a guess. A random field is drawn uniformly among the
// tiles outside the opening; where the solver gets stuck, a bomb next to the numbers shown
// swaps places with a free tile (or the reverse) and play starts over; after a few repairs
// without a win a new field is drawn. Returns the bomb ids in ascending order, or nothing when
// `Deadline` passes first or the field is not `Supported`. Throws std::invalid_argument for a
// size the board cannot build or a start outside the field.
std::optional<std::vector<int16_t>> Make(int32_t Rows, int32_t Cols, int32_t Bombs, int32_t StartID,
                                         std::mt19937_64& Random,
                                         std::chrono::steady_clock::time_point Deadline,
                                         Effort* Cost = nullptr);

// The field the game plays when no logic field came in time: drawn uniformly, the start tile and
// as much of its opening as the bomb count leaves room for kept free.
std::vector<int16_t> Ordinary(int32_t Rows, int32_t Cols, int32_t Bombs, int32_t StartID,
                              std::mt19937_64& Random);

}  // namespace logicfield
