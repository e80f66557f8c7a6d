// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The keyboard cursor's moves over a field of tiles: plain arithmetic on tile ids, no window
// system.
#pragma once

#include <cstdint>

namespace playfield {

enum class CursorStep : uint8_t {
    Left,
    Right,
    Up,
    Down,
    RowStart,  // the first tile of the row
    RowEnd,    // the last tile of the row
    First,     // tile 1
    Last,      // the last tile of the field
};

// The tile a new field puts the cursor on: row (Rows + 1) / 2, column (Cols + 1) / 2.
constexpr int32_t CentreTile(int32_t Rows, int32_t Cols) {
    if (Rows < 1 || Cols < 1) return 0;
    return ((Rows + 1) / 2 - 1) * Cols + (Cols + 1) / 2;
}

// The tile one step away from TileID on a Rows x Cols field (ids numbered row by row from 1). A
// step past an edge stays where it is; an id outside the field goes to the centre tile.
constexpr int32_t StepCursor(int32_t TileID, int32_t Rows, int32_t Cols, CursorStep step) {
    if (Rows < 1 || Cols < 1) return 0;
    const int64_t count = static_cast<int64_t>(Rows) * Cols;
    if (TileID < 1 || TileID > count) return CentreTile(Rows, Cols);
    const int32_t row = (TileID - 1) / Cols;  // from 0
    const int32_t col = (TileID - 1) % Cols;  // from 0
    switch (step) {
        case CursorStep::Left:
            return col > 0 ? TileID - 1 : TileID;
        case CursorStep::Right:
            return col < Cols - 1 ? TileID + 1 : TileID;
        case CursorStep::Up:
            return row > 0 ? TileID - Cols : TileID;
        case CursorStep::Down:
            return row < Rows - 1 ? TileID + Cols : TileID;
        case CursorStep::RowStart:
            return row * Cols + 1;
        case CursorStep::RowEnd:
            return row * Cols + Cols;
        case CursorStep::First:
            return 1;
        case CursorStep::Last:
            return static_cast<int32_t>(count);
    }
    return TileID;
}

}  // namespace playfield
