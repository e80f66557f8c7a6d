// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A solver that knows only what a player knows: which tiles are uncovered and the numbers they
// show, which tiles are still covered, and how many bombs the field holds. It proves covered
// tiles safe or bombs, and says nothing of a tile it cannot prove.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What the player sees of one field, and the facts proved from it. Tiles are numbered as the
// board numbers them, 1 = top left, row by row.
//
// `Prove` first applies the local rules (a number whose bombs are all found clears its other
// covered neighbours; a number with as many covered neighbours as bombs missing makes them all
// bombs), and when they stall reasons exactly: the covered tiles next to a number are split into
// connected groups that share numbers, every placement of each group that fits its numbers is
// enumerated, and the groups are combined with the bombs left and the covered tiles next to no
// number. A tile is proved safe (a bomb) when no placement of the whole field that fits every
// number and the bomb count puts a bomb (no bomb) on it. The search has a budget of placements
// per call; a group that exceeds it is treated as unknown, which keeps every proof sound, and
// `Complete` then reads false.
class cSolver {
public:
    enum class Fact : int8_t { Unknown, Safe, Bomb };

    // Throws std::invalid_argument for a side below 1, more tiles than a field can hold, or a
    // bomb count outside 0 .. tiles.
    cSolver(int32_t Rows, int32_t Cols, int32_t Bombs);

    int32_t Rows() const { return m_rows; }
    int32_t Cols() const { return m_cols; }
    int32_t Bombs() const { return m_bombs; }

    // The player uncovered this tile and it shows this many bombs around it (0 to 8). The tile
    // counts as safe from now on. std::out_of_range for an id or a number outside its range.
    void Uncover(int32_t ID, int Number);
    bool Uncovered(int32_t ID) const { return m_number[Index(ID)] >= 0; }

    // What is proved of a tile (an uncovered tile is safe).
    Fact Known(int32_t ID) const { return m_fact[Index(ID)]; }

    // Proves what can be proved from the view as it stands, until nothing more follows, and
    // returns the tiles newly proved safe and proved bombs (ids in ascending order). Proved
    // safe tiles stay covered: the caller uncovers them and reports their numbers.
    struct Proof {
        std::vector<int32_t> Safe;
        std::vector<int32_t> Bombs;
    };
    Proof Prove();

    // False when some group of the last `Prove` ran over the search budget.
    bool Complete() const { return m_complete; }
    // Placements the exact search may visit in one `Prove` (default one million).
    void setBudget(int64_t lBudget) { m_budget = lBudget; }

    // How often the last `Prove` calls needed the exact search, summed since construction.
    int32_t ExactRounds() const { return m_exactRounds; }

private:
    friend class cSolverSearch;
    std::size_t Index(int32_t ID) const;
    void SetFact(int32_t at, Fact fact, Proof& proof);
    bool LocalRules(Proof& proof);
    bool ExactRules(Proof& proof);

    int32_t m_rows;
    int32_t m_cols;
    int32_t m_bombs;
    std::vector<int8_t> m_number;  // -1 covered, else the number shown
    std::vector<Fact> m_fact;
    std::vector<std::vector<int32_t>> m_neighbours;  // 0-based indices
    std::vector<int32_t> m_dirty;                    // uncovered tiles whose rule may fire again
    bool m_complete = true;
    int64_t m_budget = 1'000'000;
    int32_t m_exactRounds = 0;
};

// Plays a whole field as a player who never guesses: uncovers the start tile (and the region a
// tile without bombs around it opens), then uncovers every tile the solver proves safe, until
// every tile without a bomb is uncovered or nothing more can be proved. `Bomb` holds one entry
// per tile, index id - 1.
struct LogicPlay {
    bool Won = false;            // every safe tile uncovered without a guess
    bool Complete = true;        // no search ran over its budget
    int32_t Uncovered = 0;       // safe tiles uncovered when play stopped
    int32_t ExactRounds = 0;     // rounds that needed the exact search
    std::vector<int32_t> Stuck;  // when not won: covered tiles next to a number, nothing proved
    std::vector<bool> Open;      // when not won: the tiles uncovered, index id - 1
};
LogicPlay PlayWithoutGuessing(int32_t Rows, int32_t Cols, const std::vector<bool>& Bomb, int32_t StartID,
                              int64_t Budget = 1'000'000);
