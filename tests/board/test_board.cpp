// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "cgrid.h"
#include "checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace {

struct Links {
    int16_t id, n, ne, e, se, s, sw, w, nw;
};

std::vector<int16_t> LinksOf(const cCell& c) {
    return {c.N(), c.NE(), c.E(), c.SE(), c.S(), c.SW(), c.W(), c.NW()};
}

int Bombs(const cGrid& grid) {
    int n = 0;
    for (const cCell& c : grid) n += fuse::IsSet(c.Bomb()) ? 1 : 0;
    return n;
}

}  // namespace

TEST(Tile, StartsClearAndStoresFlagsAsMinusOne) {
    cCell cell;
    EXPECT_EQ(cell.Bomb(), 0);
    EXPECT_EQ(cell.Exposed(), 0);
    EXPECT_EQ(cell.Flagged(), 0);
    EXPECT_EQ(cell.Questioned(), 0);
    EXPECT_EQ(cell.ID(), 0);
    EXPECT_EQ(LinksOf(cell), std::vector<int16_t>(8, 0));
    cell.setExposed(fuse::Flag(true));
    EXPECT_EQ(cell.Exposed(), -1);
    EXPECT_NE(static_cast<int16_t>(~cell.Questioned()), 0);  // not set: its complement is nonzero
}

TEST(Board, GetIdCorners) {
    cGrid grid;
    grid.setRows(5);
    grid.setCols(7);
    EXPECT_EQ(grid.GetID(1, 1), 1);
    EXPECT_EQ(grid.GetID(1, 7), 7);
    EXPECT_EQ(grid.GetID(2, 1), 8);
    EXPECT_EQ(grid.GetID(5, 7), 35);
}

TEST(Board, LinksOfCornerEdgeAndInnerTiles) {
    struct Case {
        int rows, cols;
        Links want;
    };
    const Case cases[] = {
        {8, 8, {1, 0, 0, 2, 10, 9, 0, 0, 0}},
        {8, 8, {8, 0, 0, 0, 0, 16, 15, 7, 0}},
        {8, 8, {57, 49, 50, 58, 0, 0, 0, 0, 0}},
        {8, 8, {64, 56, 0, 0, 0, 0, 0, 63, 55}},
        {8, 8, {10, 2, 3, 11, 19, 18, 17, 9, 1}},
        {8, 8, {4, 0, 0, 5, 13, 12, 11, 3, 0}},  // top edge
        // a non-square board, 3 rows by 5 columns
        {3, 5, {5, 0, 0, 0, 0, 10, 9, 4, 0}},
        {3, 5, {11, 6, 7, 12, 0, 0, 0, 0, 0}},
        {3, 5, {8, 3, 4, 9, 14, 13, 12, 7, 2}},
        {3, 5, {10, 5, 0, 0, 0, 15, 14, 9, 4}},  // right edge
    };
    for (const Case& c : cases) {
        cGrid grid;
        grid.Initialize(c.rows, c.cols, 1);
        const cCell& cell = grid.Item(c.want.id);
        EXPECT_EQ(cell.ID(), c.want.id);
        EXPECT_EQ(LinksOf(cell), (std::vector<int16_t>{c.want.n, c.want.ne, c.want.e, c.want.se, c.want.s,
                                                       c.want.sw, c.want.w, c.want.nw}))
            << c.rows << "x" << c.cols << " tile " << c.want.id;
        EXPECT_EQ(cell.Row(), (c.want.id - 1) / c.cols + 1);
        EXPECT_EQ(cell.Col(), (c.want.id - 1) % c.cols + 1);
    }
}

TEST(Board, LinkCountsByPlace) {
    cGrid grid;
    grid.Initialize(6, 9, 5);
    for (const cCell& c : grid) {
        int links = 0;
        for (int16_t l : c.Neighbours()) links += l != 0;
        const bool edgeRow = c.Row() == 1 || c.Row() == 6;
        const bool edgeCol = c.Col() == 1 || c.Col() == 9;
        EXPECT_EQ(links, edgeRow && edgeCol ? 3 : (edgeRow || edgeCol ? 5 : 8)) << c.ID();
    }
}

TEST(Board, WalkCountAndBombTotals) {
    cGrid grid;
    for (int bombs : {1, 10, 40, 63}) {
        grid.Initialize(8, 8, bombs);
        EXPECT_EQ(grid.Count(), 64);
        EXPECT_EQ(Bombs(grid), bombs);
        EXPECT_EQ(grid.Bombs(), bombs);
        int expected = 1;
        for (const cCell& c : grid) {
            EXPECT_EQ(c.ID(), expected++);
            EXPECT_EQ(c.Exposed() | c.Flagged() | c.Questioned(), 0);
        }
    }
}

TEST(Board, BombCountNeverCountsOwnBomb) {
    cGrid grid;
    grid.setFixedBombs(std::vector<int16_t>{1, 2, 9, 10, 64});
    grid.Initialize(8, 8, 5);
    EXPECT_EQ(grid.BombCount(1), 3);   // 2, 9, 10 around it; its own bomb does not count
    EXPECT_EQ(grid.BombCount(10), 3);  // 1, 2, 9
    EXPECT_EQ(grid.BombCount(11), 2);  // 2, 10
    EXPECT_EQ(grid.BombCount(64), 0);
    EXPECT_EQ(grid.BombCount(55), 1);
}

TEST(Board, ClampsImpossibleCounts) {
    struct Case {
        int rows, cols, asked, placed;
    };
    const Case cases[] = {{8, 8, 64, 63}, {8, 8, 1000, 63},       {8, 8, 0, 1},
                          {8, 8, -5, 1},  {8, 8, 2147483647, 63}, {2, 2, 4, 3}};
    for (const Case& c : cases) {
        cGrid grid;
        grid.Initialize(c.rows, c.cols, c.asked);
        EXPECT_EQ(grid.Bombs(), c.placed) << c.asked;
        EXPECT_EQ(Bombs(grid), c.placed);
    }
}

TEST(Board, FullestFieldLeavesOneRandomTileFree) {
    std::set<int> freeTiles;
    cGrid grid;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        grid.setSeed(seed);
        grid.Initialize(3, 3, 8);
        int freeId = 0;
        for (const cCell& c : grid)
            if (!fuse::IsSet(c.Bomb())) freeId = c.ID();
        ASSERT_NE(freeId, 0);
        freeTiles.insert(freeId);
    }
    EXPECT_EQ(freeTiles.size(), 9u);  // the bottom-right tile included
}

// Over many builds every tile, the last one included, must hold a bomb at the same rate. A draw
// that spares the last tile and halves the rate of the first fails this bound by far.
TEST(Board, DrawIsUniformOverEveryTile) {
    const int rows = 4, cols = 4, bombs = 3, builds = 16000;
    std::vector<int> hits(rows * cols + 1, 0);
    cGrid grid;
    for (int b = 0; b < builds; ++b) {
        grid.setSeed(static_cast<uint32_t>(b + 1));
        grid.Initialize(rows, cols, bombs);
        for (const cCell& c : grid)
            if (fuse::IsSet(c.Bomb())) ++hits[c.ID()];
    }
    const double expected = static_cast<double>(builds) * bombs / (rows * cols);
    double chi2 = 0;
    for (int id = 1; id <= rows * cols; ++id) chi2 += std::pow(hits[id] - expected, 2) / expected;
    // 15 degrees of freedom: the 99.9th percentile is 37.7.
    EXPECT_LT(chi2, 37.7);
    EXPECT_GT(hits[rows * cols], expected * 0.9);
}

TEST(Board, SeedMakesFieldsReproducibleAndBuildsDiffer) {
    auto layout = [](cGrid& g) {
        std::vector<int> ids;
        for (const cCell& c : g)
            if (fuse::IsSet(c.Bomb())) ids.push_back(c.ID());
        return ids;
    };
    cGrid a, b;
    a.setSeed(42);
    b.setSeed(42);
    a.Initialize(16, 30, 99);
    b.Initialize(16, 30, 99);
    EXPECT_EQ(layout(a), layout(b));
    cGrid clock;
    clock.Initialize(16, 30, 99);
    const auto first = layout(clock);
    clock.Initialize(16, 30, 99);
    EXPECT_NE(first, layout(clock));
}

// Builds seeded from the clock must not repeat, however close together they come: 2 000 fields of
// 8 x 8 with 10 bombs drawn from about 1.5e11 layouts repeat with a chance near 1 in 75 000.
// A seed that folds the clocks into few bits repeats within a few hundred builds.
TEST(Board, ClockSeededBuildsInATightLoopNeverRepeat) {
    cGrid grid;
    std::set<std::vector<int>> seen;
    const int builds = 2000;
    for (int b = 0; b < builds; ++b) {
        grid.Initialize(8, 8, 10);
        std::vector<int> ids;
        for (const cCell& c : grid)
            if (fuse::IsSet(c.Bomb())) ids.push_back(c.ID());
        seen.insert(std::move(ids));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(builds));
}

TEST(Board, OverflowErrorsAndTheStateTheyLeave) {
    {
        // A row count beyond 16 bits stops the build in its first step; the old tiles stay.
        cGrid grid;
        grid.Initialize(8, 8, 10);
        EXPECT_THROW(grid.Initialize(40000, 8, 10), fuse::OverflowError);
        EXPECT_EQ(grid.Count(), 64);
        EXPECT_EQ(grid.Rows(), 8);
        // Rows converts, columns do not: rows is already stored.
        EXPECT_THROW(grid.Initialize(9, -40000, 10), fuse::OverflowError);
        EXPECT_EQ(grid.Rows(), 9);
        EXPECT_EQ(grid.Count(), 64);
    }
    {
        // Too many tiles: the collection has already been replaced, so no tile is left.
        cGrid grid;
        grid.Initialize(8, 8, 10);
        EXPECT_THROW(grid.Initialize(200, 200, 10), fuse::OverflowError);
        EXPECT_EQ(grid.Count(), 0);
        EXPECT_EQ(grid.Rows(), 200);
    }
    {
        cGrid grid;
        grid.setCols(30000);
        EXPECT_THROW(grid.GetID(2, 1), fuse::OverflowError);
    }
}

TEST(Board, ASideOfTheFullTileRangeBuilds) {
    // One row or one column of 32 767 tiles: the last column or row is the largest 16-bit value,
    // which a 16-bit loop counter cannot step past.
    for (auto [rows, cols] : {std::pair{1, 32767}, std::pair{32767, 1}}) {
        cGrid grid;
        grid.setSeed(7);
        grid.Initialize(rows, cols, 5);
        ASSERT_EQ(grid.Count(), 32767) << rows << "x" << cols;
        const cCell& last = grid.Item(32767);
        EXPECT_EQ(last.Row(), rows);
        EXPECT_EQ(last.Col(), cols);
        EXPECT_EQ(rows == 1 ? last.W() : last.N(), 32766);
        EXPECT_EQ(rows == 1 ? last.E() : last.S(), 0);
    }
}

TEST(Board, FieldsWithoutRoomForABombAreRefused) {
    // Two negative sides multiply to a positive count but hold no tile.
    for (auto [rows, cols] : {std::pair{-2, -2}, std::pair{1, 1}, std::pair{0, 9}, std::pair{-3, 4}}) {
        cGrid grid;
        EXPECT_THROW(grid.Initialize(rows, cols, 1), std::out_of_range) << rows << "x" << cols;
        EXPECT_EQ(grid.Count(), 0);
    }
}

TEST(Board, LookupErrors) {
    cGrid grid;
    grid.Initialize(8, 8, 10);
    EXPECT_THROW(grid.Item(0), std::invalid_argument);
    EXPECT_THROW(grid.Item(65), std::invalid_argument);
    EXPECT_THROW(grid.BombCount(65), std::out_of_range);
    EXPECT_THROW(grid.BombCount(-1), std::out_of_range);
    EXPECT_THROW(grid.Add(5, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0), std::invalid_argument);
    EXPECT_EQ(grid.Count(), 64);
    cCell& extra = grid.Add(-3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(&grid.Item(-3), &extra);
}

TEST(Board, RebuildReplacesEveryTile) {
    cGrid grid;
    grid.Initialize(8, 8, 10);
    grid.Item(5).setExposed(fuse::kTrue);
    grid.Initialize(16, 30, 99);
    EXPECT_EQ(grid.Count(), 480);
    for (const cCell& c : grid) EXPECT_EQ(c.Exposed(), 0);
}
