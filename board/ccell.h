// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// One tile of the field: its identity, its neighbour links and the four facts the game keeps.
#pragma once

#include <cstdint>

// A plain record with no behaviour: the board fills in the identity and links, the tile rules
// read and change the flags. Every value is 16-bit; flags are -1 for true and 0 for false, and
// a link of 0 means "no neighbour on that side".
class cCell {
public:
    cCell() = default;

    void setQuestioned(int16_t fQuestioned) { m_Questioned = fQuestioned; }
    int16_t Questioned() const { return m_Questioned; }
    void setFlagged(int16_t fFlagged) { m_Flagged = fFlagged; }
    int16_t Flagged() const { return m_Flagged; }
    void setExposed(int16_t fExposed) { m_Exposed = fExposed; }
    int16_t Exposed() const { return m_Exposed; }
    void setBomb(int16_t fBomb) { m_Bomb = fBomb; }
    int16_t Bomb() const { return m_Bomb; }
    void setID(int16_t lID) { m_ID = lID; }
    int16_t ID() const { return m_ID; }
    void setRow(int16_t lRow) { m_Row = lRow; }
    int16_t Row() const { return m_Row; }
    void setCol(int16_t lCol) { m_Col = lCol; }
    int16_t Col() const { return m_Col; }
    void setN(int16_t lN) { m_N = lN; }
    int16_t N() const { return m_N; }
    void setNE(int16_t lNE) { m_NE = lNE; }
    int16_t NE() const { return m_NE; }
    void setE(int16_t lE) { m_E = lE; }
    int16_t E() const { return m_E; }
    void setSE(int16_t lSE) { m_SE = lSE; }
    int16_t SE() const { return m_SE; }
    void setS(int16_t lS) { m_S = lS; }
    int16_t S() const { return m_S; }
    void setSW(int16_t lSW) { m_SW = lSW; }
    int16_t SW() const { return m_SW; }
    void setW(int16_t lW) { m_W = lW; }
    int16_t W() const { return m_W; }
    void setNW(int16_t lNW) { m_NW = lNW; }
    int16_t NW() const { return m_NW; }

    // The eight links in the order every rule walks them: N, NE, E, SE, S, SW, W, NW.
    struct Links {
        int16_t id[8];
        const int16_t* begin() const { return id; }
        const int16_t* end() const { return id + 8; }
    };
    Links Neighbours() const { return {{m_N, m_NE, m_E, m_SE, m_S, m_SW, m_W, m_NW}}; }

private:
    int16_t m_ID = 0;
    int16_t m_Row = 0;
    int16_t m_Col = 0;
    int16_t m_N = 0;
    int16_t m_NE = 0;
    int16_t m_E = 0;
    int16_t m_SE = 0;
    int16_t m_S = 0;
    int16_t m_SW = 0;
    int16_t m_W = 0;
    int16_t m_NW = 0;
    int16_t m_Bomb = 0;
    int16_t m_Exposed = 0;
    int16_t m_Flagged = 0;
    int16_t m_Questioned = 0;
};
