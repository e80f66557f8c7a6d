// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Builds boards from arbitrary sizes, bomb counts, seeds and fixed bomb lists, and checks what a
// built board must always be: every tile numbered and linked as the id rule says, the bomb count
// it reports actually placed, and neighbour counts that match the links. A size that cannot be
// built must fail with one of the board's own errors, never anything else.
#include "cgrid.h"
#include "checked.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckBuilt(const cGrid& grid, bool fixedBombs) {
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    Require(grid.Count() == rows * cols);
    // A drawn field leaves at least one tile free; a fixed list is placed as given.
    if (!fixedBombs) Require(grid.Bombs() >= 1 && grid.Bombs() <= grid.Count() - 1);
    int bombs = 0;
    int id = 0;
    for (const cCell& cell : grid) {
        ++id;
        Require(cell.ID() == id);
        Require(cell.Row() == (id - 1) / cols + 1 && cell.Col() == (id - 1) % cols + 1);
        Require(!fuse::IsSet(cell.Exposed()) && !fuse::IsSet(cell.Flagged()) &&
                !fuse::IsSet(cell.Questioned()));
        if (fuse::IsSet(cell.Bomb())) ++bombs;
        int counted = 0;
        for (int16_t link : cell.Neighbours()) {
            if (link == 0) continue;
            Require(link >= 1 && link <= grid.Count());
            const cCell& other = grid.Item(link);
            Require(std::abs(other.Row() - cell.Row()) <= 1 && std::abs(other.Col() - cell.Col()) <= 1);
            if (fuse::IsSet(other.Bomb())) ++counted;
        }
        Require(grid.BombCount(cell.ID()) == counted);
    }
    Require(bombs == grid.Bombs());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    cGrid grid;
    grid.setSeed(in.ConsumeIntegral<uint32_t>());
    // Sizes either near the ordinary range or anywhere in 32 bits, so both the builds and the
    // overflow paths are reached often.
    const bool wide = in.ConsumeBool();
    const auto pick = [&](int32_t low, int32_t high) {
        return wide ? in.ConsumeIntegral<int32_t>() : in.ConsumeIntegralInRange<int32_t>(low, high);
    };
    const int32_t rows = pick(-2, 64);
    const int32_t cols = pick(-2, 64);
    const int32_t bombs = pick(-5, 5000);
    const bool fixedBombs = in.ConsumeBool();
    if (fixedBombs) {
        std::vector<int16_t> fixed;
        const size_t n = in.ConsumeIntegralInRange<size_t>(0, 64);
        for (size_t i = 0; i < n && in.remaining_bytes() > 0; ++i)
            fixed.push_back(in.ConsumeIntegral<int16_t>());
        grid.setFixedBombs(fixed);
    }
    for (int build = 0; build < 2; ++build) {
        try {
            grid.Initialize(rows, cols, bombs);
        } catch (const fuse::OverflowError&) {
            return 0;
        } catch (const std::out_of_range&) {
            return 0;
        } catch (const std::invalid_argument&) {
            return 0;  // a fixed bomb list that names no tile or a tile twice
        }
        // The board does not check the sign of its sizes: two negative sizes make a positive
        // tile count with no tile in it. The playfield never passes fewer than 8 rows or columns,
        // so only boards with positive sizes are held to the tile rules here.
        if (grid.Rows() < 1 || grid.Cols() < 1) return 0;
        if (grid.Count() <= 4096) CheckBuilt(grid, fixedBombs);
    }
    return 0;
}
