// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A record of one game: the field, its bombs and every move, as a scenario the scenario runner
// replays. Plain C++: reading and checking a record needs no window system.
#pragma once

#include "scenarioline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// How a recorded game ended.
enum class RecordResult { Won, Lost, Abandoned };

// The largest record file read (an Expert game takes a few kilobytes).
inline constexpr std::size_t kMaxRecordBytes = 4 * 1024 * 1024;

// One move of a record: its command and the number of the line it stands on.
struct RecordMove {
    scenario::Command command;
    long line = 0;
};

// What a record says before its moves: the field and the description of the game.
struct RecordHeader {
    int32_t Rows = 0;
    int32_t Cols = 0;
    std::vector<int16_t> BombIds;
    bool Logic = false;
    RecordResult Result = RecordResult::Abandoned;
    int32_t TimerSeconds = 0;  // the timer the player saw at the end
};

// A record as read back. The text is a scenario of the panel's commands plus `wait MS` lines:
//   # FuseField game record
//   # result won|lost|abandoned
//   # logic 0|1
//   # timer SECONDS
//   field ROWS COLS BOMB-ID...
//   down ID BUTTON SHIFT | up ID BUTTON SHIFT | click ID | key NAME [down|up] | hint 0|1 |
//   face | facedown | faceup | tick N | wait MS
// The `# key value` lines before the field line describe the game (what the player saw at its
// end); the runner skips them as comments.
struct GameRecord : RecordHeader {
    std::vector<RecordMove> Moves;
};

// The description and the field line a recorder writes first.
std::string HeaderText(const RecordHeader& header);

// "won", "lost", "abandoned".
std::string_view ResultWord(RecordResult result);

// The translation context of the reasons ReadRecord gives besides those of the line parser.
inline constexpr char kRecordContext[] = "GameRecord";

// The outcome of reading a record: the record, or the number of the first line that does not
// parse or does not fit the field (0 for the text as a whole) and why, in English and to be
// translated.
struct ReadOutcome {
    std::optional<GameRecord> record;
    long line = 0;
    std::string error;  // reason.English()
    scenario::Reason reason;
};

// Reads a record: every line must parse as a command of the panel, the field line must come
// before any move and only once, with sides of at least cGrid::kMinSide (a smaller one would be raised to it,
// which moves every tile id), at most 32 767 tiles, bombs on distinct tiles of the field and at least one
// tile without a bomb; every tile id of a move must lie on the field; `snap`, `show` and `focus` are no moves
// of a game. Key names are checked by the window-system layer that sends them.
ReadOutcome ReadRecord(std::string_view text);

}  // namespace records
