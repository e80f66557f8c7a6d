// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Logic fields in the tile rules: the layout at the first uncovering press, around that tile,
// with the marks set before it kept; the hint before that press; the ordinary fallback.

#include "checked.h"
#include "guessfree.h"
#include "rulesfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using testing_support::Recorder;

class LayoutRecorder : public Recorder {
public:
    void FieldLaidOut(int16_t TileID, bool Logic) override { layouts.emplace_back(TileID, Logic); }
    std::vector<std::pair<int16_t, bool>> layouts;
};

// A field of the given size with logic fields on, built as the playfield builds it.
struct LogicGame {
    LogicGame(int32_t r, int32_t c, int32_t b, uint64_t seed) : rows(r), cols(c) {
        rules.setLogicFields(true);
        rules.setLogicSeed(seed);
        rules.NewField(rows, cols, b);
    }
    std::vector<bool> Bombs() const {
        std::vector<bool> out;
        for (const cCell& cell : rules.Board()) out.push_back(fuse::IsSet(cell.Bomb()));
        return out;
    }
    void Click(int16_t id) {
        rules.MouseDown(id, 1, 0, 0, 0);
        rules.MouseUp(id, 1, 0, 0, 0);
    }
    int32_t rows, cols;
    LayoutRecorder owner;
    playfield::TileRules rules{owner};
};

bool Logged(const Recorder& owner, const std::string& start) {
    return std::any_of(owner.log.begin(), owner.log.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

}  // namespace

// The first press opens a region around its tile, the field is won from there by the
// independent checker, marks set before stay, and no later press lays the field out again.
TEST(LogicRules, FirstPressLaysOutAGuessFreeFieldAroundItsTile) {
    for (const auto& [rows, cols, bombs, start] : std::vector<std::tuple<int, int, int, int16_t>>{
             {8, 8, 10, 1}, {16, 30, 60, 248}, {16, 16, 40, 256}}) {
        LogicGame game(rows, cols, bombs, 4);
        EXPECT_TRUE(game.rules.LayoutPending());
        const auto far = static_cast<int16_t>(start == 1 ? rows * cols : 1);
        game.rules.MouseUp(far, 2, 0, 0, 0);                                           // a flag...
        game.rules.MouseUp(static_cast<int16_t>(far == 1 ? 2 : far - 1), 2, 0, 0, 0);  // and a question mark
        game.rules.MouseUp(static_cast<int16_t>(far == 1 ? 2 : far - 1), 2, 0, 0, 0);
        game.Click(start);
        ASSERT_EQ(game.owner.layouts, (std::vector<std::pair<int16_t, bool>>{{start, true}}));
        EXPECT_TRUE(game.rules.LogicField());
        EXPECT_EQ(game.rules.Board().BombCount(start), 0);
        EXPECT_TRUE(fuse::IsSet(game.rules.Board().Item(far).Flagged()));
        EXPECT_TRUE(fuse::IsSet(game.rules.Board().Item(far == 1 ? 2 : far - 1).Questioned()));
        EXPECT_EQ(game.rules.TilesFlagged(), 1);
        const std::vector<bool> bomb = game.Bombs();
        EXPECT_EQ(std::count(bomb.begin(), bomb.end(), true), bombs);
        EXPECT_TRUE(guessfree::CheckerWins(rows, cols, bomb, start - 1));
        // Uncover every other safe tile: the solved test counts the laid-out bombs.
        for (int16_t id = 1; id <= rows * cols; ++id) {
            if (id != far && !bomb[static_cast<size_t>(id - 1)]) game.Click(id);
        }
        EXPECT_EQ(game.owner.layouts.size(), 1u);
        if (!bomb[static_cast<size_t>(far - 1)]) {
            game.rules.MouseUp(far, 2, 0, 0, 0), game.rules.MouseUp(far, 2, 0, 0, 0);  // flag off
            game.Click(far);
        }
        EXPECT_TRUE(Logged(game.owner, "GridEvent 0 6")) << rows << "x" << cols;
    }
}

// The hint before the first press lays the field out from the tile nearest the centre and
// flashes that tile, which opens a region; a flagged tile's release lays nothing out.
TEST(LogicRules, HintBeforeTheFirstPressLaysOutFromItsTile) {
    LogicGame game(8, 8, 10, 9);
    game.rules.MouseUp(28, 2, 0, 0, 0);  // a flag on the first tile nearest the centre
    game.Click(28);                      // on a flag: no uncover, no layout
    EXPECT_TRUE(game.rules.LayoutPending());
    game.rules.Hint(fuse::kFalse);
    ASSERT_EQ(game.owner.layouts, (std::vector<std::pair<int16_t, bool>>{{29, true}}));
    EXPECT_TRUE(Logged(game.owner, "flash 29"));
    EXPECT_EQ(game.rules.Board().BombCount(29), 0);
    EXPECT_FALSE(fuse::IsSet(game.rules.Board().Item(29).Bomb()));
}

// Too dense for a logic field: an ordinary field is laid out around the press, said so.
TEST(LogicRules, TooDenseAFieldFallsBackToAnOrdinaryOne) {
    LogicGame game(8, 8, 30, 1);
    game.Click(10);
    ASSERT_EQ(game.owner.layouts, (std::vector<std::pair<int16_t, bool>>{{10, false}}));
    EXPECT_FALSE(game.rules.LogicField());
    EXPECT_FALSE(fuse::IsSet(game.rules.Board().Item(10).Bomb()));
    EXPECT_EQ(game.rules.Board().BombCount(10), 0);
}

// Off, nothing is laid out: the board's own draw is played, and a new field forgets the last
// field's kind.
TEST(LogicRules, OffPlaysTheBoardsDraw) {
    testing_support::Field field(
        {"*.......", "........", "........", "........", "........", "........", "........", "........"});
    EXPECT_FALSE(field.rules.LayoutPending());
    field.Click(1);
    EXPECT_TRUE(Logged(field.owner, "GridEvent 1 1"));  // lost on the drawn bomb
    LogicGame game(8, 8, 10, 3);
    game.Click(64);
    EXPECT_TRUE(game.rules.LogicField());
    game.rules.setLogicFields(false);
    EXPECT_TRUE(game.rules.LogicField());  // the field in play keeps its kind
    game.rules.NewField(8, 8, 10);
    EXPECT_FALSE(game.rules.LogicField());
    EXPECT_FALSE(game.rules.LayoutPending());
    // Turned on before the first uncover, the option takes the field in play too.
    game.rules.MouseUp(5, 2, 0, 0, 0);
    game.rules.setLogicFields(true);
    EXPECT_TRUE(game.rules.LayoutPending());
    game.Click(40);
    EXPECT_TRUE(game.rules.LogicField());
}
