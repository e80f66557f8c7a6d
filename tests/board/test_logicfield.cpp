// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "clogicfield.h"
#include "guessfree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<bool> Layout(int32_t rows, int32_t cols, const std::vector<int16_t>& ids) {
    std::vector<bool> bomb(static_cast<size_t>(rows * cols), false);
    for (int16_t id : ids) bomb.at(static_cast<size_t>(id - 1)) = true;
    return bomb;
}

struct Case {
    int32_t rows, cols, bombs, startRow, startCol;
};

}  // namespace

// Every field made for a table of sizes, densities and starts (corners, edges, the middle) has
// its bombs where asked, keeps the opening free, and is won from its start by the independent
// checker, which shares no code with the solver that judged it.
TEST(LogicField, EveryFieldIsWonWithoutAGuessByTheChecker) {
    const std::vector<Case> cases = {
        {8, 8, 10, 1, 1},     {8, 8, 10, 4, 5},    {8, 8, 16, 8, 8},   {9, 9, 10, 1, 5},
        {16, 16, 40, 8, 8},   {16, 16, 40, 16, 1}, {16, 30, 99, 1, 1}, {16, 30, 99, 8, 15},
        {16, 30, 99, 16, 30}, {16, 30, 99, 1, 17}, {16, 30, 48, 9, 3}, {16, 30, 120, 8, 15},
        {24, 30, 144, 24, 1},
    };
    std::mt19937_64 random(25);
    for (const Case& c : cases) {
        const int32_t start = (c.startRow - 1) * c.cols + c.startCol;
        for (int n = 0; n < 3; ++n) {
            const auto ids = logicfield::Make(c.rows, c.cols, c.bombs, start, random,
                                              Clock::now() + std::chrono::seconds(20));
            ASSERT_TRUE(ids.has_value()) << c.rows << "x" << c.cols << "x" << c.bombs;
            ASSERT_EQ(static_cast<int32_t>(ids->size()), c.bombs);
            const std::vector<bool> bomb = Layout(c.rows, c.cols, *ids);
            ASSERT_EQ(std::count(bomb.begin(), bomb.end(), true), c.bombs) << "no id twice";
            for (int32_t x : guessfree::Around(c.rows, c.cols, start - 1))
                EXPECT_FALSE(bomb[static_cast<size_t>(x)]);
            EXPECT_FALSE(bomb[static_cast<size_t>(start - 1)]);
            EXPECT_TRUE(guessfree::CheckerWins(c.rows, c.cols, bomb, start - 1))
                << c.rows << "x" << c.cols << "x" << c.bombs;
        }
    }
}

// Fields beyond the supported density, or without room for an opening, are refused at once; a
// deadline already past gives nothing; the fallback keeps the start free.
TEST(LogicField, RefusesWhatItCannotMakeAndFallsBack) {
    std::mt19937_64 random(1);
    EXPECT_TRUE(logicfield::Supported(16, 30, 120));
    EXPECT_FALSE(logicfield::Supported(16, 30, 121));  // above a quarter of the tiles
    EXPECT_FALSE(logicfield::Supported(3, 3, 1));      // no room for the opening of a middle start
    logicfield::Effort effort;
    EXPECT_FALSE(logicfield::Make(16, 30, 200, 1, random, Clock::now() + std::chrono::seconds(5), &effort));
    EXPECT_EQ(effort.Draws, 0);
    EXPECT_FALSE(logicfield::Make(16, 30, 99, 1, random, Clock::now() - std::chrono::seconds(1)));
    EXPECT_THROW((void)logicfield::Make(8, 8, 64, 1, random, Clock::now()), std::invalid_argument);
    EXPECT_THROW((void)logicfield::Make(8, 8, 10, 65, random, Clock::now()), std::invalid_argument);
    for (int32_t bombs : {10, 55, 60, 63}) {
        const auto ids = logicfield::Ordinary(8, 8, bombs, 10, random);
        ASSERT_EQ(static_cast<int32_t>(ids.size()), bombs);
        const std::vector<bool> bomb = Layout(8, 8, ids);
        EXPECT_FALSE(bomb[9]) << bombs;
        if (bombs <= 55) {
            for (int32_t x : guessfree::Around(8, 8, 9)) EXPECT_FALSE(bomb[static_cast<size_t>(x)]) << bombs;
        }
    }
}
