// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The figures of a recorded game: its 3BV, the presses that did something and what they give.
// Plain C++: the record is played again on the tile rules alone.
#pragma once

#include "gamerecord.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace records {

// The fewest left presses that clear a field of rows x cols tiles with bombs on these ids (each
// 1 .. rows * cols): every opening (a region of connected tiles with no bomb around, with the
// numbers on its edge) counts one, and every number tile on the edge of no opening counts one.
int32_t ThreeBV(int32_t rows, int32_t cols, const std::vector<int16_t>& bombIds);

struct GameAnalysis {
    RecordResult Result = RecordResult::Abandoned;
    int32_t ThreeBV = 0;
    // Presses that changed the field: a left release that uncovered a tile (or a bomb), a right
    // press that placed or took off a flag or a question mark, a chord that uncovered a tile.
    int32_t LeftPresses = 0;
    int32_t RightPresses = 0;
    int32_t ChordPresses = 0;
    // Milliseconds from the first press to the last move (the sum of the record's waits).
    int64_t Milliseconds = 0;
    // 3BV as a percentage of the presses that did something; none before such a press.
    std::optional<double> EfficiencyPercent;
    // 3BV per second of a won game.
    std::optional<double> ThreeBVPerSecond;
    // The timer the record says the player saw.
    int32_t TimerSeconds = 0;

    int32_t Presses() const { return LeftPresses + RightPresses + ChordPresses; }
};

// Plays the record's moves on the tile rules (keys as the playfield turns them into button
// presses on its cursor tile) and counts. The result is the rules' own: won when the field was
// solved, lost when a bomb was uncovered, abandoned otherwise. The record must be one that
// ReadRecord accepted.
GameAnalysis Analyse(const GameRecord& record);

}  // namespace records
