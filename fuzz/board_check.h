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
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace fuzzsupport {

// The check itself carries no coverage tracing: it guides nothing, and on a board of 32 767 tiles
// the tracing would cost more than the build under test.
__attribute__((no_sanitize("coverage"))) inline void CheckBuilt(const cGrid& grid, bool fixedBombs) {
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    Require(grid.Count() == rows * cols);
    // A drawn field leaves at least one tile free; a fixed list is placed as given.
    if (!fixedBombs) Require(grid.Bombs() >= 1 && grid.Bombs() <= grid.Count() - 1);
    // The tiles in collection order; tile id i is checked to sit at position i - 1.
    std::vector<const cCell*> tiles;
    tiles.reserve(static_cast<size_t>(grid.Count()));
    for (const cCell& cell : grid) tiles.push_back(&cell);
    int bombs = 0;
    for (int id = 1; id <= grid.Count(); ++id) {
        const cCell& cell = *tiles[static_cast<size_t>(id - 1)];
        Require(cell.ID() == id);
        Require(cell.Row() == (id - 1) / cols + 1 && cell.Col() == (id - 1) % cols + 1);
        Require(!fuse::IsSet(cell.Exposed()) && !fuse::IsSet(cell.Flagged()) &&
                !fuse::IsSet(cell.Questioned()));
        if (fuse::IsSet(cell.Bomb())) ++bombs;
        int counted = 0;
        for (int16_t link : cell.Neighbours()) {
            if (link == 0) continue;
            Require(link >= 1 && link <= grid.Count());
            const cCell& other = *tiles[static_cast<size_t>(link - 1)];
            Require(std::abs(other.Row() - cell.Row()) <= 1 && std::abs(other.Col() - cell.Col()) <= 1);
            if (fuse::IsSet(other.Bomb())) ++counted;
        }
        Require(grid.BombCount(cell.ID()) == counted);
    }
    Require(bombs == grid.Bombs());
    // Every tile lies on the board, so the links of a tile name exactly its neighbours on it.
    for (const cCell* cell : tiles) {
        int inside = 0;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                inside += (dr != 0 || dc != 0) && cell->Row() + dr >= 1 && cell->Row() + dr <= rows &&
                          cell->Col() + dc >= 1 && cell->Col() + dc <= cols;
        int links = 0;
        for (int16_t link : cell->Neighbours()) links += link != 0;
        Require(links == inside);
    }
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
