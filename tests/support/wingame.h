// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Winning one game on a game panel, as a player would: the tests' one way to reach a win.
#pragma once

#include "cgrid.h"
#include "checked.h"
#include "counter.h"
#include "grid.h"
#include "mainpart.h"
#include "pictureids.h"
#include "ticktimer.h"
#include "toppart.h"

#include <cstdint>

namespace testing_support {

// Wins the game on the panel's field: presses the first bomb-free tile, lets the timer tick
// `seconds` times, then uncovers every other bomb-free tile. Returns whether the field reported
// the win (the panel shows the sunglasses).
inline bool WinGame(MainPart& panel, int seconds) {
    Grid& grid = *panel.Grid1();
    bool first = true;
    for (int id = 1; id <= grid.Board().Count() && grid.Enabled(); ++id) {
        const cCell& cell = grid.Board().Item(static_cast<int16_t>(id));
        if (fuse::IsSet(cell.Bomb()) || fuse::IsSet(cell.Exposed())) continue;
        grid.imgCell_MouseDown(id, 1, 0, 0, 0);
        grid.imgCell_MouseUp(id, 1, 0, 0, 0);
        if (first) {
            first = false;
            for (int s = 0; s < seconds && grid.Enabled(); ++s)
                panel.TopPart1()->cntTimer()->Timer1()->Fire();
        }
    }
    return panel.TopPart1()->ShownFace() == artwork::face::kWon;
}

}  // namespace testing_support
