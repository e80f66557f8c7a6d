// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The board: the tiles of one field, their ids and links, the bombs and the neighbour counts.
#pragma once

#include "ccell.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

// Owns the tiles of one field. Tiles are numbered row by row from the top-left corner,
// id = (row - 1) * Cols + column, and kept in ascending id order under the decimal text of
// their id; `Item` looks a tile up by that key and `BombCount` by its position, which for a
// board built by `Initialize` is the same tile.
//
// Errors reach the caller: fuse::OverflowError when a value leaves the 16-bit range,
// std::invalid_argument for a lookup of a key that is not there or a duplicate key in `Add`,
// std::out_of_range for a position outside the collection or a field too small to hold a bomb.
class cGrid {
public:
    cGrid() = default;

    // Tile ids are 16-bit: no field holds more tiles than this (nor a side more than this).
    static constexpr int32_t kMaxTiles = 32767;
    // The smallest side a field has: the playfield raises a smaller Rows or Cols to it.
    static constexpr int32_t kMinSide = 8;

    // Cols * Row - (Cols - Col), in 16-bit arithmetic; no range check.
    int16_t GetID(int16_t Row, int16_t Col) const;

    void setRows(int16_t lRows) { m_Rows = lRows; }
    int16_t Rows() const { return m_Rows; }
    void setCols(int16_t lCols) { m_Cols = lCols; }
    int16_t Cols() const { return m_Cols; }
    void setBombs(int16_t lBombs) { m_Bombs = lBombs; }
    int16_t Bombs() const { return m_Bombs; }

    // Bombs among the eight neighbours of the tile at position ID; its own bomb never counts.
    int16_t BombCount(int16_t ID) const;

    // Creates a tile with this identity and these links and appends it under the key ID.
    cCell& Add(int16_t ID, int16_t Row, int16_t Col, int16_t N, int16_t NE, int16_t E, int16_t SE, int16_t S,
               int16_t SW, int16_t W, int16_t NW);

    // Builds a new field. Each given argument is converted to 16 bits and stored first. The bomb
    // count is brought into 1 .. cells - 1 before that conversion, so every build can finish;
    // `Bombs` then reads the count actually placed. Bombs are drawn uniformly among all tiles.
    void Initialize(std::optional<int32_t> Rows = std::nullopt, std::optional<int32_t> Cols = std::nullopt,
                    std::optional<int32_t> NoBomb = std::nullopt);

    cCell& Item(int16_t ID);
    const cCell& Item(int16_t ID) const;

    int32_t Count() const { return static_cast<int32_t>(m_tiles.size()); }

    // Walks the tiles in collection order, which is ascending id order.
    std::vector<cCell>::iterator begin() { return m_tiles.begin(); }
    std::vector<cCell>::iterator end() { return m_tiles.end(); }
    std::vector<cCell>::const_iterator begin() const { return m_tiles.begin(); }
    std::vector<cCell>::const_iterator end() const { return m_tiles.end(); }

    // Reproducible fields for tests and bug reports. A fixed seed replaces the clocks and the
    // system's random device as the seed of every build; fixed bomb ids replace the draw
    // altogether (every later build places the bombs on exactly these ids, and `Bombs` reads
    // their number) until cleared.
    void setSeed(std::optional<uint32_t> seed) { m_seed = seed; }
    void setFixedBombs(std::optional<std::vector<int16_t>> ids) { m_fixedBombs = std::move(ids); }

private:
    int32_t PositionOfKey(int16_t ID) const;
    // Appends a tile with this identity and these links; the caller has placed its key.
    cCell& Append(int16_t ID, int16_t Row, int16_t Col, int16_t N, int16_t NE, int16_t E, int16_t SE,
                  int16_t S, int16_t SW, int16_t W, int16_t NW);
    // The steps of Initialize.
    void StoreSize(std::optional<int32_t> Rows, std::optional<int32_t> Cols, std::optional<int32_t> NoBomb);
    template <class Engine>
    std::vector<int16_t> DrawBombs(int32_t cells, int32_t bombs, Engine& random) const;
    std::vector<int16_t> CheckedFixedBombs(int16_t cells) const;
    void AddLinkedTiles(int16_t cells);

    std::vector<cCell> m_tiles;
    std::vector<int32_t> m_positionById;     // key id -> position, for ids 1 .. kMaxTiles
    std::map<int16_t, int32_t> m_otherKeys;  // keys 0 and below, which only `Add` can make
    int16_t m_Rows = 8;
    int16_t m_Cols = 8;
    int16_t m_Bombs = 0;
    std::optional<uint32_t> m_seed;
    std::optional<std::vector<int16_t>> m_fixedBombs;
};
