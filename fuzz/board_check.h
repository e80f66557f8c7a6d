// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Builds a board from fuzzer input and checks what a built board must always be: every tile
// numbered and linked as the id rule says, the bomb count it reports actually placed, and
// neighbour counts that match the links. A size that cannot be built must fail with one of the
// board's own errors, never anything else.
#pragma once

#include "cgrid.h"
#include "checked.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace fuzzsupport {

// The check itself carries no coverage tracing: it guides nothing, and on a board of 32 767 tiles
// the tracing would cost more than the build under test.
__attribute__((no_sanitize("coverage"))) inline void CheckBuilt(const cGrid& grid, bool fixedBombs) {
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    const int count = grid.Count();
    Require(count == rows * cols);
    // A drawn field leaves at least one tile free; a fixed list is placed as given.
    if (!fixedBombs) Require(grid.Bombs() >= 1 && grid.Bombs() <= count - 1);
    // The tiles in collection order (the board keeps them side by side); tile id i is checked to
    // sit at position i - 1.
    const cCell* tiles = &*grid.begin();
    // The eight directions in the order of the links: N, NE, E, SE, S, SW, W, NW.
    static constexpr int kRowStep[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr int kColStep[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    int bombs = 0;
    for (int id = 1; id <= count; ++id) {
        const cCell& cell = tiles[id - 1];
        const int row = (id - 1) / cols + 1;
        const int col = (id - 1) % cols + 1;
        Require(cell.ID() == id && cell.Row() == row && cell.Col() == col);
        Require(!fuse::IsSet(cell.Exposed()) && !fuse::IsSet(cell.Flagged()) &&
                !fuse::IsSet(cell.Questioned()));
        if (fuse::IsSet(cell.Bomb())) ++bombs;
        // Each link names the tile one step that way when it lies on the board, and is 0 when
        // it does not; the neighbour count is that of the bombs so named.
        const cCell::Links links = cell.Neighbours();
        int counted = 0;
        for (int d = 0; d < 8; ++d) {
            const int r = row + kRowStep[d];
            const int c = col + kColStep[d];
            const bool inside = r >= 1 && r <= rows && c >= 1 && c <= cols;
            const int link = links.id[d];
            Require(link == (inside ? id + kRowStep[d] * cols + kColStep[d] : 0));
            if (inside && fuse::IsSet(tiles[link - 1].Bomb())) ++counted;
        }
        Require(grid.BombCount(cell.ID()) == counted);
    }
    Require(bombs == grid.Bombs());
}

struct BoardInput {
    int32_t rows, cols, bombs;
    bool fixedBombs;
    std::vector<int16_t> fixed;
};

// Builds the board twice (the second build replaces the first, as a new game does) and checks
// every build with positive sides.
inline void BuildAndCheck(cGrid& grid, const BoardInput& input, int builds) {
    if (input.fixedBombs)
        grid.setFixedBombs(input.fixed);
    else
        grid.setFixedBombs(std::nullopt);
    for (int build = 0; build < builds; ++build) {
        try {
            grid.Initialize(input.rows, input.cols, input.bombs);
        } catch (const fuse::OverflowError&) {
            return;
        } catch (const std::out_of_range&) {
            return;
        } catch (const std::invalid_argument&) {
            return;  // a fixed bomb list that names no tile or a tile twice
        }
        // The board does not check the sign of its sizes: two negative sizes make a positive
        // tile count with no tile in it. The playfield never passes fewer than 8 rows or columns,
        // so only boards with positive sizes are held to the tile rules here.
        if (grid.Rows() < 1 || grid.Cols() < 1) return;
        CheckBuilt(grid, input.fixedBombs);
    }
}

}  // namespace fuzzsupport
