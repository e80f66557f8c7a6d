// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Records read back and analysed without a window: the 3BV of small fields counted by hand, the
// lines a record refuses, and the presses of a game that counted.
#include "gamerecord.h"
#include "recordanalysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int16_t> Column(int col) {  // every tile of one column of an 8 x 8 field
    std::vector<int16_t> ids;
    for (int row = 0; row < 8; ++row) ids.push_back(static_cast<int16_t>(row * 8 + col));
    return ids;
}

std::vector<int16_t> AllBut(int16_t kept) {
    std::vector<int16_t> ids;
    for (int16_t id = 1; id <= 64; ++id)
        if (id != kept) ids.push_back(id);
    return ids;
}

TEST(ThreeBV, SmallFieldsCountedByHand) {
    struct Case {
        const char* name;
        std::vector<int16_t> bombs;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"no bomb: one opening", {}, 1},
        // Tile 2 sits between the bombs 1 and 3 and touches no empty tile.
        {"two bombs in the top row", {1, 3}, 2},
        // A wall of bombs in column 4 splits the field into two openings; every number is on
        // the edge of one.
        {"a wall of bombs", Column(4), 2},
        // Tiles 1, 2 and 9 around the bomb 10 touch no empty tile; the rest is one opening.
        {"a bomb near the corner", {10}, 4},
        {"one safe tile among bombs", AllBut(64), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(records::ThreeBV(8, 8, c.bombs), c.expected) << c.name;
}

TEST(ReadRecord, RefusesWhatIsNoGameOfItsField) {
    struct Case {
        std::string text;
        long line;
        std::string why;  // a part of the message
    };
    const std::vector<Case> cases = {
        {"", 0, "no field line"},
        {"# only a comment\n", 0, "no field line"},
        {"down 1 1 0\n", 1, "before the field"},
        {"field 8 8 1\nfield 8 8 2\n", 2, "only one field"},
        {"field 3 3 1\n", 1, "fewer than 8"},
        {"field 200 200 1\n", 1, "more than 32767 tiles"},
        {"field 8 8 65\n", 1, "bomb 65 lies outside"},
        {"field 8 8 5 5\n", 1, "listed twice"},
        {"field 8 8 1\n\ndown 65 1 0\n", 3, "tile 65 lies outside"},
        {"field 8 8 1\nup 0 1 0\n", 2, "tile 0 lies outside"},
        {"field 8 8 1\nsnap /tmp/x.png\n", 2, "no move"},
        {"field 8 8 1\nshow\n", 2, "no move"},
        {"field 8 8 1\nbogus 1\n", 2, "unknown command"},
        {"field 8 8 1\nwait -1\n", 2, "argument 1 of wait"},
        {"field 8 8 1\ndown 1 1\n", 2, "down takes 3"},
    };
    for (const Case& c : cases) {
        const records::ReadOutcome outcome = records::ReadRecord(c.text);
        EXPECT_FALSE(outcome.record) << c.text;
        EXPECT_EQ(outcome.line, c.line) << c.text;
        EXPECT_NE(outcome.error.find(c.why), std::string::npos) << c.text << " -> " << outcome.error;
    }
}

TEST(ReadRecord, ReadsTheDescriptionTheFieldAndTheMoves) {
    const records::RecordHeader header{8, 9, {1, 3}, true, records::RecordResult::Lost, 12};
    const std::string text = records::HeaderText(header) + "down 5 1 0\nwait 20\nup 5 1 0\nkey Shift+Space\n";
    const records::ReadOutcome outcome = records::ReadRecord(text);
    ASSERT_TRUE(outcome.record) << outcome.error;
    const records::GameRecord& record = *outcome.record;
    EXPECT_EQ(record.Rows, 8);
    EXPECT_EQ(record.Cols, 9);
    EXPECT_EQ(record.BombIds, (std::vector<int16_t>{1, 3}));
    EXPECT_TRUE(record.Logic);
    EXPECT_EQ(record.Result, records::RecordResult::Lost);
    EXPECT_EQ(record.TimerSeconds, 12);
    ASSERT_EQ(record.Moves.size(), 4u);
    EXPECT_EQ(record.Moves[3].command.text, "Shift+Space");
    EXPECT_EQ(record.Moves[3].line, 9);  // four description lines, the field, three moves before
}

records::GameAnalysis AnalyseText(const std::string& text) {
    const records::ReadOutcome outcome = records::ReadRecord(text);
    EXPECT_TRUE(outcome.record) << outcome.error;
    return outcome.record ? records::Analyse(*outcome.record) : records::GameAnalysis{};
}

// Bombs on 1 and 3 of an 8 x 8 field: a flag on 1, a flood from 64, presses that change
// nothing, and a chord on 9 that uncovers 2 and wins.
const std::string kChordWin =
    "field 8 8 1 3\n"
    "down 1 2 0\nup 1 2 0\nwait 100\n"
    "down 64 1 0\nup 64 1 0\nwait 400\n"
    "down 64 1 0\nup 64 1 0\ndown 64 2 0\nup 64 2 0\nwait 500\n"  // on an uncovered tile: nothing
    "tick 1\nhint 0\nwait 500\n"
    "down 9 1 0\ndown 9 2 0\nwait 100\nup 9 2 0\nup 9 1 0\n"
    "down 20 1 0\nup 20 1 0\n";  // after the win: the field takes nothing

TEST(Analyse, CountsOnlyThePressesThatDidSomething) {
    const records::GameAnalysis figures = AnalyseText(kChordWin);
    EXPECT_EQ(figures.Result, records::RecordResult::Won);
    EXPECT_EQ(figures.ThreeBV, 2);
    EXPECT_EQ(figures.LeftPresses, 1);
    EXPECT_EQ(figures.RightPresses, 1);
    EXPECT_EQ(figures.ChordPresses, 1);
    EXPECT_EQ(figures.Milliseconds, 1600);
    ASSERT_TRUE(figures.EfficiencyPercent);
    EXPECT_NEAR(*figures.EfficiencyPercent, 200.0 / 3, 1e-9);
    ASSERT_TRUE(figures.ThreeBVPerSecond);
    EXPECT_NEAR(*figures.ThreeBVPerSecond, 1.25, 1e-9);
}

TEST(Analyse, LossesKeysAndAbandonedGames) {
    struct Case {
        const char* name;
        std::string moves;
        records::RecordResult result;
        int32_t left, right, chord;
    };
    const std::vector<Case> cases = {
        {"a bomb uncovered", "down 1 1 0\nup 1 1 0\n", records::RecordResult::Lost, 1, 0, 0},
        // From the centre tile 28: to the last tile, Space floods; to tile 1, F flags it; to 2,
        // Space uncovers it and wins.
        {"keys alone",
         "key Ctrl+End\nkey Space\nkey Ctrl+Home\nkey F\nkey Right\nkey Space down\nkey Space up\n",
         records::RecordResult::Won, 2, 1, 0},
        // A second key for a button already held is no new press; Shift+Space is the chord.
        {"held keys and the chord key",
         "key Ctrl+End\nkey Space down\nkey Return down\nkey Return up\nkey Space up\nkey Ctrl+Home\n"
         "key F\nkey Down\nkey Shift+Space\n",
         records::RecordResult::Won, 1, 1, 1},
        {"the face: a new field", "down 64 1 0\nup 64 1 0\nface\n", records::RecordResult::Abandoned, 1, 0,
         0},
        {"no press", "", records::RecordResult::Abandoned, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const records::GameAnalysis figures = AnalyseText("field 8 8 1 3\n" + c.moves);
        EXPECT_EQ(figures.Result, c.result) << c.name;
        EXPECT_EQ(figures.LeftPresses, c.left) << c.name;
        EXPECT_EQ(figures.RightPresses, c.right) << c.name;
        EXPECT_EQ(figures.ChordPresses, c.chord) << c.name;
        EXPECT_FALSE(figures.ThreeBVPerSecond) << c.name;  // no wait: no time to divide by
    }
}

}  // namespace
