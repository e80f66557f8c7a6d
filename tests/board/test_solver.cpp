// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "csolver.h"
#include "guessfree.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A field spelt as rows of text: '*' a bomb, '.' a covered tile, a digit an uncovered tile
// (its digit is not read: the number is worked out from the bombs).
struct Spelt {
    int32_t rows = 0, cols = 0;
    std::vector<bool> bomb;
    std::vector<bool> open;
};

Spelt Spell(const std::vector<std::string>& lines) {
    Spelt s;
    s.rows = static_cast<int32_t>(lines.size());
    s.cols = static_cast<int32_t>(lines[0].size());
    for (const auto& line : lines) {
        for (char ch : line) {
            s.bomb.push_back(ch == '*');
            s.open.push_back(ch >= '0' && ch <= '8');
        }
    }
    return s;
}

int Count(const Spelt& s, int32_t at) {
    int n = 0;
    for (int32_t x : guessfree::Around(s.rows, s.cols, at)) n += s.bomb[static_cast<size_t>(x)] ? 1 : 0;
    return n;
}

int32_t BombsOf(const std::vector<bool>& bomb) {
    return static_cast<int32_t>(std::count(bomb.begin(), bomb.end(), true));
}

// The solver's facts for every tile after Prove, in the brute force's letters.
std::string SolverFacts(const Spelt& s) {
    cSolver solver(s.rows, s.cols, BombsOf(s.bomb));
    for (int32_t i = 0; i < s.rows * s.cols; ++i) {
        if (s.open[static_cast<size_t>(i)]) solver.Uncover(i + 1, Count(s, i));
    }
    (void)solver.Prove();  // the facts are read back tile by tile below
    std::string out;
    for (int32_t i = 1; i <= s.rows * s.cols; ++i) {
        const auto f = solver.Known(i);
        out += f == cSolver::Fact::Safe ? 'S' : f == cSolver::Fact::Bomb ? 'B' : '?';
    }
    return out;
}

std::string BruteFacts(const Spelt& s) {
    guessfree::View v{s.rows, s.cols, BombsOf(s.bomb), {}};
    for (int32_t i = 0; i < s.rows * s.cols; ++i)
        v.Shown.push_back(s.open[static_cast<size_t>(i)] ? Count(s, i) : -1);
    const auto facts = guessfree::BruteForceFacts(v);
    return std::string(facts.begin(), facts.end());
}

}  // namespace

// Small views where each kind of proof decides (or must not decide) a tile.
TEST(Solver, ProvesWhatTheViewForcesAndNothingMore) {
    const std::vector<std::vector<std::string>> views = {
        {"1*.", "11.", "..."},                     // a 1 in the corner: its one covered neighbour is a bomb
        {"*1.", "..."},                            // two tiles, one bomb, nothing else: a true fifty-fifty
        {"*2*", "...", "..."},                     // the 2 takes both bombs: the count clears the rest
        {"1*..", "....", "....", "...."},          // one bomb left after the corner's: every other tile safe
        {"..*1", "1121", "1*..", "....", "...."},  // disjoint numbers joined only by the count
        {".1*1.", ".1221", "...*.", "....."},      // a 1-2-2-1 row: the pattern rule
    };
    for (const auto& lines : views) {
        const Spelt s = Spell(lines);
        EXPECT_EQ(SolverFacts(s), BruteFacts(s)) << lines[0];
    }
}

// Random small views, some tiles uncovered anywhere (not only as a region): the solver proves
// exactly the tiles that every placement agrees on.
TEST(Solver, AgreesWithBruteForceOnRandomViews) {
    std::mt19937 random(20261225);
    for (int round = 0; round < 3000; ++round) {
        Spelt s;
        s.rows = 3 + static_cast<int32_t>(random() % 3);
        s.cols = 3 + static_cast<int32_t>(random() % 3);
        const auto tiles = static_cast<size_t>(s.rows * s.cols);
        s.bomb.assign(tiles, false);
        s.open.assign(tiles, false);
        const auto bombs = 1 + random() % (tiles / 3);
        for (size_t placed = 0; placed < bombs;) {
            const size_t at = random() % tiles;
            if (!s.bomb[at]) s.bomb[at] = true, ++placed;
        }
        for (size_t i = 0; i < tiles; ++i) s.open[i] = !s.bomb[i] && random() % 100 < 45;
        size_t covered = 0;
        for (size_t i = 0; i < tiles; ++i) covered += s.open[i] ? 0 : 1;
        if (covered > 20) continue;
        ASSERT_EQ(SolverFacts(s), BruteFacts(s)) << "round " << round;
    }
}

// Whole games: the solver wins exactly the fields the independent checker wins.
TEST(Solver, WinsExactlyTheFieldsTheCheckerWins) {
    std::mt19937 random(7);
    int won = 0;
    for (int round = 0; round < 400; ++round) {
        const int32_t rows = 5 + static_cast<int32_t>(random() % 4);
        const int32_t cols = 5 + static_cast<int32_t>(random() % 4);
        const auto tiles = static_cast<size_t>(rows * cols);
        std::vector<bool> bomb(tiles, false);
        const auto bombs = 3 + random() % (tiles / 5);
        for (size_t placed = 0; placed < bombs;) {
            const size_t at = random() % tiles;
            if (!bomb[at]) bomb[at] = true, ++placed;
        }
        size_t start = random() % tiles;
        while (bomb[start]) start = (start + 1) % tiles;
        const LogicPlay play = PlayWithoutGuessing(rows, cols, bomb, static_cast<int32_t>(start + 1));
        ASSERT_TRUE(play.Complete);
        ASSERT_EQ(play.Won, guessfree::CheckerWins(rows, cols, bomb, static_cast<int32_t>(start)))
            << "round " << round;
        ASSERT_EQ(play.Won, play.Stuck.empty());
        won += play.Won ? 1 : 0;
    }
    EXPECT_GT(won, 40);  // both outcomes are well represented
    EXPECT_LT(won, 360);
}

TEST(Solver, RefusesWhatNoFieldHas) {
    EXPECT_THROW(cSolver(0, 5, 1), std::invalid_argument);
    EXPECT_THROW(cSolver(200, 200, 1), std::invalid_argument);
    EXPECT_THROW(cSolver(3, 3, 10), std::invalid_argument);
    cSolver solver(3, 3, 1);
    EXPECT_THROW(solver.Uncover(10, 1), std::out_of_range);
    EXPECT_THROW(solver.Uncover(1, 9), std::out_of_range);
    EXPECT_THROW((void)PlayWithoutGuessing(3, 3, std::vector<bool>(8, false), 1), std::invalid_argument);
    // A start on a bomb is lost at once.
    std::vector<bool> bomb(9, false);
    bomb[0] = true;
    EXPECT_FALSE(PlayWithoutGuessing(3, 3, bomb, 1).Won);
}
