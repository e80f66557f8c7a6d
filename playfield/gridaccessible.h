// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The playfield as assistive tools see it: a table of Rows x Cols cells, one per tile, each
// named by its row, its column and what the tile shows.
#pragma once

#include <QString>

class Grid;

namespace playfield {

// What a sighted player sees on tile TileID, in words: "Row 2, column 5, covered", with
// "flagged", "question mark", "1 bomb around" to "8 bombs around", "empty", and after a loss
// "bomb", "exploded bomb" or "wrong flag" in place of "covered". Empty for a tile the field does
// not hold.
QString TileName(const Grid& grid, int TileID);
// What TileName says of the tile's look, as a number: two looks of one tile read alike exactly
// when their numbers are equal (0 for a tile the field does not hold). Cheap: no text is built.
int TileLook(const Grid& grid, int TileID);
// The cell's text as a screen reader reads it: TileName, and on the cursor tile the news said
// last (Grid::Announce), "Row 2, column 5, flagged. hint: row 3, column 5". NewsOffset is where
// the news starts in it.
QString CellText(const Grid& grid, int TileID);
int NewsOffset(const Grid& grid, int TileID);
// What a release on tile TileID did, in the words the screen reader says (empty when it did
// nothing): "chord: 3 tiles opened" or "chord: nothing to open" for a chord; for the left
// button the number uncovered ("2") or "empty, 31 tiles opened"; for the right button the new
// mark, "flagged", "question mark" or "covered". Chord is whether the release ended a chord over
// an uncovered tile, Opened how many tiles it uncovered, LookBefore the tile's TileLook before.
QString ReleaseNews(const Grid& grid, int TileID, int16_t Button, bool Chord, int Opened, int LookBefore);

// Lets assistive tools see every Grid as a table of its tiles (safe to call more than once).
void InstallGridAccessibility();

// News for assistive tools, each about the cell of one tile: the keyboard cursor is on it now
// (a focus event, sent only while the field has the focus), or its name has changed; and a new field has
// replaced every cell. Nothing is sent while no assistive tool listens.
void AnnounceCursor(Grid& grid, int TileID);
void AnnounceTileName(Grid& grid, int TileID);
void AnnounceNewField(Grid& grid);
// The news the cursor tile's cell holds now (Grid::News), told as text added to the cell.
void AnnounceNews(Grid& grid, int TileID);

}  // namespace playfield
