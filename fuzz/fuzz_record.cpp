// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A game record's text through the reader, the check that it fits its field, and the analysis.
// A text is either refused with a line number and a reason, or read into a record whose field is
// one the playfield builds and whose moves all lie on it; such a record always analyses, with
// presses and a 3BV that fit the field.
#include "fuzz_check.h"
#include "gamerecord.h"
#include "recordanalysis.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using fuzzsupport::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const records::ReadOutcome outcome = records::ReadRecord(text);
    if (!outcome.record) {
        Require(!outcome.error.empty());
        Require(outcome.line >= 0);
        return 0;
    }
    const records::GameRecord& record = *outcome.record;
    const int64_t tiles = static_cast<int64_t>(record.Rows) * record.Cols;
    Require(record.Rows >= 8 && record.Cols >= 8 && tiles <= 32767);
    Require(static_cast<int64_t>(record.BombIds.size()) < tiles);
    for (int16_t id : record.BombIds) Require(id >= 1 && id <= tiles);
    for (const records::RecordMove& move : record.Moves) {
        const std::string& name = move.command.name;
        Require(name != "field" && name != "snap" && name != "show" && name != "focus");
        if (name == "down" || name == "up" || name == "click")
            Require(move.command.args[0] >= 1 && move.command.args[0] <= tiles);
    }
    const records::GameAnalysis figures = records::Analyse(record);
    Require(figures.ThreeBV >= 1 && figures.ThreeBV <= tiles);
    Require(figures.Presses() >= 0 && figures.Milliseconds >= 0);
    Require(figures.Presses() <= static_cast<int64_t>(record.Moves.size()));
    if (figures.EfficiencyPercent) Require(*figures.EfficiencyPercent > 0);
    return 0;
}
