// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "csolver.h"

#include "cgrid.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

using Bits = std::vector<uint8_t>;

// The sums a + b for a in `left` and b in `right`, dropping sums above `limit`.
Bits SumSet(const Bits& left, const Bits& right, int32_t limit) {
    Bits out(static_cast<size_t>(limit) + 1, 0);
    for (size_t a = 0; a < left.size(); ++a) {
        if (left[a] == 0) continue;
        for (size_t b = 0; b < right.size() && a + b <= static_cast<size_t>(limit); ++b) {
            if (right[b] != 0) out[a + b] = 1;
        }
    }
    return out;
}

// True when some s in `set` lies in [low, high].
bool AnyIn(const Bits& set, int64_t low, int64_t high) {
    low = std::max<int64_t>(low, 0);
    high = std::min<int64_t>(high, static_cast<int64_t>(set.size()) - 1);
    for (int64_t s = low; s <= high; ++s) {
        if (set[static_cast<size_t>(s)] != 0) return true;
    }
    return false;
}

}  // namespace

// One connected group of covered tiles next to numbers, and what its placements allow.
class cSolverSearch {
public:
    std::vector<int32_t> Tiles;                     // board index of each variable, search order
    std::vector<std::vector<int32_t>> RulesOfTile;  // numbers each variable touches
    std::vector<int32_t> Need;                      // bombs each number still misses
    std::vector<int32_t> Open;                      // variables of each number not yet assigned
    Bits Feasible;                                  // bomb counts some placement has
    std::vector<Bits> CanBomb, CanSafe;             // [count][variable]
    bool Exhausted = false;

    // Enumerates every placement of the group that fits its numbers, with at most `limit`
    // bombs, visiting at most `budget` partial placements (less what it used).
    void Enumerate(int32_t limit, int64_t& budget);
    void TreatAsUnknown();

private:
    void Record(const std::vector<int8_t>& value, int32_t bombs);
    bool Fits(size_t at) const;
    std::vector<int32_t> m_bombs;  // bombs assigned per number
};

void cSolverSearch::TreatAsUnknown() {
    const size_t n = Tiles.size();
    Feasible.assign(n + 1, 1);
    CanBomb.assign(n + 1, Bits(n, 1));
    CanSafe.assign(n + 1, Bits(n, 1));
}

void cSolverSearch::Record(const std::vector<int8_t>& value, int32_t bombs) {
    const auto k = static_cast<size_t>(bombs);
    Feasible[k] = 1;
    for (size_t v = 0; v < value.size(); ++v) (value[v] != 0 ? CanBomb : CanSafe)[k][v] = 1;
}

bool cSolverSearch::Fits(size_t at) const {
    for (int32_t rule : RulesOfTile[at]) {
        const auto r = static_cast<size_t>(rule);
        if (m_bombs[r] > Need[r] || m_bombs[r] + Open[r] < Need[r]) return false;
    }
    return true;
}

void cSolverSearch::Enumerate(int32_t limit, int64_t& budget) {
    const size_t n = Tiles.size();
    Feasible.assign(n + 1, 0);
    CanBomb.assign(n + 1, Bits(n, 0));
    CanSafe.assign(n + 1, Bits(n, 0));
    m_bombs.assign(Need.size(), 0);
    std::vector<int8_t> value(n, -1);
    int32_t bombs = 0;
    const auto assign = [&](size_t at, int delta, int8_t bomb) {
        for (int32_t rule : RulesOfTile[at]) {
            Open[static_cast<size_t>(rule)] -= delta;
            m_bombs[static_cast<size_t>(rule)] += delta * bomb;
        }
        bombs += delta * bomb;
    };
    // An iterative depth-first search, so that a long frontier cannot exhaust the stack.
    size_t at = 0;
    while (true) {
        if (at == n) {
            Record(value, bombs);
            if (at-- == 0) break;
            continue;
        }
        if (value[at] == 1) {
            assign(at, -1, 1);
            value[at] = -1;
            if (at-- == 0) break;
            continue;
        }
        if (value[at] == 0) assign(at, -1, 0);
        value[at] = static_cast<int8_t>(value[at] + 1);
        assign(at, 1, value[at]);
        if (--budget < 0) {
            Exhausted = true;
            break;
        }
        if (bombs <= limit && Fits(at)) ++at;
    }
    if (Exhausted) TreatAsUnknown();
}

cSolver::cSolver(int32_t Rows, int32_t Cols, int32_t Bombs) : m_rows(Rows), m_cols(Cols), m_bombs(Bombs) {
    if (Rows < 1 || Cols < 1 || int64_t{Rows} * Cols > cGrid::kMaxTiles)
        throw std::invalid_argument("no field of " + std::to_string(Rows) + " x " + std::to_string(Cols));
    const int32_t tiles = Rows * Cols;
    if (Bombs < 0 || Bombs > tiles) throw std::invalid_argument("bomb count out of range");
    m_number.assign(static_cast<size_t>(tiles), -1);
    m_fact.assign(static_cast<size_t>(tiles), Fact::Unknown);
    m_neighbours.resize(static_cast<size_t>(tiles));
    for (int32_t r = 0; r < Rows; ++r) {
        for (int32_t c = 0; c < Cols; ++c) {
            auto& list = m_neighbours[static_cast<size_t>(r * Cols + c)];
            for (int32_t dr = -1; dr <= 1; ++dr) {
                for (int32_t dc = -1; dc <= 1; ++dc) {
                    const int32_t nr = r + dr;
                    const int32_t nc = c + dc;
                    if ((dr != 0 || dc != 0) && nr >= 0 && nr < Rows && nc >= 0 && nc < Cols)
                        list.push_back(nr * Cols + nc);
                }
            }
        }
    }
}

size_t cSolver::Index(int32_t ID) const {
    if (ID < 1 || ID > m_rows * m_cols) throw std::out_of_range("no tile " + std::to_string(ID));
    return static_cast<size_t>(ID - 1);
}

void cSolver::Uncover(int32_t ID, int Number) {
    const size_t at = Index(ID);
    if (Number < 0 || Number > 8) throw std::out_of_range("no tile shows " + std::to_string(Number));
    if (m_number[at] >= 0) return;
    m_number[at] = static_cast<int8_t>(Number);
    m_fact[at] = Fact::Safe;
    m_dirty.push_back(static_cast<int32_t>(at));
    for (int32_t n : m_neighbours[at]) {
        if (m_number[static_cast<size_t>(n)] >= 0) m_dirty.push_back(n);
    }
}

void cSolver::SetFact(int32_t at, Fact fact, Proof& proof) {
    const auto i = static_cast<size_t>(at);
    if (m_fact[i] != Fact::Unknown) return;
    m_fact[i] = fact;
    (fact == Fact::Safe ? proof.Safe : proof.Bombs).push_back(at + 1);
    for (int32_t n : m_neighbours[i]) {
        if (m_number[static_cast<size_t>(n)] >= 0) m_dirty.push_back(n);
    }
}

bool cSolver::LocalRules(Proof& proof) {
    bool progress = false;
    while (!m_dirty.empty()) {
        const int32_t at = m_dirty.back();
        m_dirty.pop_back();
        const auto& around = m_neighbours[static_cast<size_t>(at)];
        int32_t unknown = 0;
        int32_t bombs = 0;
        for (int32_t n : around) {
            const Fact f = m_fact[static_cast<size_t>(n)];
            unknown += f == Fact::Unknown ? 1 : 0;
            bombs += f == Fact::Bomb ? 1 : 0;
        }
        const int32_t need = m_number[static_cast<size_t>(at)] - bombs;
        if (unknown == 0 || (need != 0 && need != unknown)) continue;
        const Fact fact = need == 0 ? Fact::Safe : Fact::Bomb;
        for (int32_t n : around) {
            if (m_fact[static_cast<size_t>(n)] == Fact::Unknown) SetFact(n, fact, proof);
        }
        progress = true;
    }
    return progress;
}

cSolver::Proof cSolver::Prove() {
    Proof proof;
    m_complete = true;
    do {
        LocalRules(proof);
    } while (ExactRules(proof));
    std::sort(proof.Safe.begin(), proof.Safe.end());
    std::sort(proof.Bombs.begin(), proof.Bombs.end());
    return proof;
}

namespace {

// The covered tiles next to a number, grouped into sets that share no number with each other,
// each with its numbers. `Interior` counts the unknown covered tiles next to no number.
struct Frontier {
    std::vector<cSolverSearch> Groups;
    int32_t Interior = 0;
};

Frontier GroupFrontier(const std::vector<int8_t>& number, const std::vector<cSolver::Fact>& fact,
                       const std::vector<std::vector<int32_t>>& neighbours) {
    using Fact = cSolver::Fact;
    const size_t tiles = number.size();
    std::vector<int32_t> group(tiles, -1);  // group of a variable, by board index
    std::vector<int32_t> slot(tiles, -1);   // its place in the group
    Frontier out;
    for (size_t seed = 0; seed < tiles; ++seed) {
        if (fact[seed] != Fact::Unknown || group[seed] >= 0) continue;
        bool touched = false;
        for (int32_t n : neighbours[seed]) touched = touched || number[static_cast<size_t>(n)] >= 0;
        if (!touched) continue;
        // Breadth-first over tiles that share a number: the search order keeps each number's
        // tiles close together, so a number is complete soon after its first tile.
        const auto g = static_cast<int32_t>(out.Groups.size());
        cSolverSearch& s = out.Groups.emplace_back();
        std::vector<int32_t> ruleOf(0);
        std::vector<int32_t> rules;  // board index of each number of the group
        group[seed] = g;
        s.Tiles.push_back(static_cast<int32_t>(seed));
        for (size_t head = 0; head < s.Tiles.size(); ++head) {
            for (int32_t rule : neighbours[static_cast<size_t>(s.Tiles[head])]) {
                if (number[static_cast<size_t>(rule)] < 0) continue;
                if (std::find(rules.begin(), rules.end(), rule) == rules.end()) rules.push_back(rule);
                for (int32_t t : neighbours[static_cast<size_t>(rule)]) {
                    if (fact[static_cast<size_t>(t)] != Fact::Unknown || group[static_cast<size_t>(t)] >= 0)
                        continue;
                    group[static_cast<size_t>(t)] = g;
                    s.Tiles.push_back(t);
                }
            }
        }
        for (size_t v = 0; v < s.Tiles.size(); ++v)
            slot[static_cast<size_t>(s.Tiles[v])] = static_cast<int32_t>(v);
        s.RulesOfTile.resize(s.Tiles.size());
        for (size_t r = 0; r < rules.size(); ++r) {
            int32_t need = number[static_cast<size_t>(rules[r])];
            int32_t open = 0;
            for (int32_t t : neighbours[static_cast<size_t>(rules[r])]) {
                const Fact f = fact[static_cast<size_t>(t)];
                if (f == Fact::Bomb) --need;
                if (f != Fact::Unknown) continue;
                ++open;
                s.RulesOfTile[static_cast<size_t>(slot[static_cast<size_t>(t)])].push_back(
                    static_cast<int32_t>(r));
            }
            s.Need.push_back(need);
            s.Open.push_back(open);
        }
    }
    for (size_t t = 0; t < tiles; ++t) out.Interior += fact[t] == Fact::Unknown && group[t] < 0 ? 1 : 0;
    return out;
}

// Whether the interior tiles can hold a bomb / can be free, given the sums the groups allow.
struct InteriorFreedom {
    bool CanBomb = false;
    bool CanSafe = false;
};

InteriorFreedom Interior(const Bits& all, int32_t left, int32_t interior) {
    InteriorFreedom out;
    for (size_t s = 0; s < all.size(); ++s) {
        if (all[s] == 0) continue;
        const int64_t rest = left - static_cast<int64_t>(s);
        out.CanBomb = out.CanBomb || (rest >= 1 && rest <= interior);
        out.CanSafe = out.CanSafe || (rest >= 0 && rest <= interior - 1);
    }
    return out;
}

// The tiles of one group whose value is the same in every placement of the whole field: a
// placement of the group with k bombs is part of one when the other groups and the interior can
// hold the remaining bombs.
std::vector<std::pair<int32_t, cSolver::Fact>> GroupFacts(const cSolverSearch& g, const Bits& others,
                                                          int32_t left, int32_t interior) {
    const size_t n = g.Tiles.size();
    Bits bomb(n, 0), safe(n, 0);
    for (size_t k = 0; k < g.Feasible.size(); ++k) {
        const int64_t rest = left - static_cast<int64_t>(k);
        if (g.Feasible[k] == 0 || !AnyIn(others, rest - interior, rest)) continue;
        for (size_t v = 0; v < n; ++v) {
            bomb[v] |= g.CanBomb[k][v];
            safe[v] |= g.CanSafe[k][v];
        }
    }
    std::vector<std::pair<int32_t, cSolver::Fact>> out;
    for (size_t v = 0; v < n; ++v) {
        // Both possible, or (never on a real field) neither: nothing to prove.
        if (bomb[v] != safe[v])
            out.emplace_back(g.Tiles[v], bomb[v] != 0 ? cSolver::Fact::Bomb : cSolver::Fact::Safe);
    }
    return out;
}

}  // namespace

bool cSolver::ExactRules(Proof& proof) {
    int32_t left = m_bombs;
    for (Fact f : m_fact) left -= f == Fact::Bomb ? 1 : 0;
    if (left < 0) return false;  // more bombs proved than the field holds: no placement fits
    Frontier frontier = GroupFrontier(m_number, m_fact, m_neighbours);
    auto& groups = frontier.Groups;
    if (groups.empty() && frontier.Interior == 0) return false;
    ++m_exactRounds;
    int64_t budget = m_budget;
    for (auto& g : groups) {
        if (budget < 0) {
            g.Exhausted = true;
            g.TreatAsUnknown();
        } else {
            g.Enumerate(left, budget);
        }
        m_complete = m_complete && !g.Exhausted;
    }
    // Sums of bombs the groups before (prefix) and after (suffix) each group allow.
    const size_t m = groups.size();
    std::vector<Bits> prefix(m + 1), suffix(m + 1);
    prefix[0] = suffix[m] = Bits{1};
    for (size_t i = 0; i < m; ++i) prefix[i + 1] = SumSet(prefix[i], groups[i].Feasible, left);
    for (size_t i = m; i-- > 0;) suffix[i] = SumSet(suffix[i + 1], groups[i].Feasible, left);
    bool progress = false;
    for (size_t i = 0; i < m; ++i) {
        const Bits others = SumSet(prefix[i], suffix[i + 1], left);
        for (const auto& [tile, fact] : GroupFacts(groups[i], others, left, frontier.Interior)) {
            SetFact(tile, fact, proof);
            progress = true;
        }
    }
    if (frontier.Interior > 0) {
        const InteriorFreedom free = Interior(prefix[m], left, frontier.Interior);
        if (free.CanBomb != free.CanSafe) {
            for (size_t t = 0; t < m_fact.size(); ++t) {
                if (m_fact[t] != Fact::Unknown) continue;
                bool touched = false;
                for (int32_t n : m_neighbours[t]) touched = touched || m_number[static_cast<size_t>(n)] >= 0;
                if (!touched) SetFact(static_cast<int32_t>(t), free.CanBomb ? Fact::Bomb : Fact::Safe, proof);
            }
            progress = true;
        }
    }
    return progress;
}

namespace {

// Calls fn(index) for each of the up to eight neighbours of the tile at 0-based `index`.
template <class Fn>
void ForEachNeighbour(int32_t rows, int32_t cols, int32_t index, Fn fn) {
    const int32_t r = index / cols;
    const int32_t c = index % cols;
    for (int32_t nr = std::max(r - 1, 0); nr <= std::min(r + 1, rows - 1); ++nr) {
        for (int32_t nc = std::max(c - 1, 0); nc <= std::min(c + 1, cols - 1); ++nc) {
            if (nr != r || nc != c) fn(nr * cols + nc);
        }
    }
}

// The player of PlayWithoutGuessing: the true field, and the solver's view of it.
class cLogicPlayer {
public:
    cLogicPlayer(int32_t rows, int32_t cols, const std::vector<bool>& bomb, int32_t bombs)
        : m_rows(rows), m_cols(cols), m_bomb(bomb), m_solver(rows, cols, bombs) {}

    cSolver& Solver() { return m_solver; }
    int32_t Uncovered() const { return m_uncovered; }

    // Uncovers a tile and, as the game does, the whole region a tile with no bomb around opens.
    void Uncover(int32_t id) {
        m_stack.push_back(id - 1);
        while (!m_stack.empty()) {
            const int32_t t = m_stack.back();
            m_stack.pop_back();
            if (m_solver.Uncovered(t + 1)) continue;
            int n = 0;
            ForEachNeighbour(m_rows, m_cols, t,
                             [&](int32_t x) { n += m_bomb[static_cast<size_t>(x)] ? 1 : 0; });
            m_solver.Uncover(t + 1, n);
            ++m_uncovered;
            if (n == 0) ForEachNeighbour(m_rows, m_cols, t, [&](int32_t x) { m_stack.push_back(x); });
        }
    }

    // Covered tiles nothing is proved of that lie next to an uncovered number.
    std::vector<int32_t> Stuck() const {
        std::vector<int32_t> out;
        for (int32_t id = 1; id <= m_rows * m_cols; ++id) {
            if (m_solver.Known(id) != cSolver::Fact::Unknown) continue;
            bool next = false;
            ForEachNeighbour(m_rows, m_cols, id - 1,
                             [&](int32_t x) { next = next || m_solver.Uncovered(x + 1); });
            if (next) out.push_back(id);
        }
        return out;
    }

private:
    int32_t m_rows;
    int32_t m_cols;
    const std::vector<bool>& m_bomb;
    cSolver m_solver;
    int32_t m_uncovered = 0;
    std::vector<int32_t> m_stack;
};

}  // namespace

LogicPlay PlayWithoutGuessing(int32_t Rows, int32_t Cols, const std::vector<bool>& Bomb, int32_t StartID,
                              int64_t Budget) {
    if (Rows < 1 || Cols < 1 || Bomb.size() != static_cast<size_t>(Rows) * static_cast<size_t>(Cols))
        throw std::invalid_argument("one bomb entry a tile");
    const auto tiles = static_cast<int32_t>(Bomb.size());
    if (StartID < 1 || StartID > tiles) throw std::out_of_range("no start tile " + std::to_string(StartID));
    const auto bombs = static_cast<int32_t>(std::count(Bomb.begin(), Bomb.end(), true));
    cLogicPlayer player(Rows, Cols, Bomb, bombs);
    player.Solver().setBudget(Budget);
    LogicPlay play;
    if (Bomb[static_cast<size_t>(StartID - 1)]) return play;
    player.Uncover(StartID);
    while (player.Uncovered() < tiles - bombs) {
        const cSolver::Proof proof = player.Solver().Prove();
        play.Complete = play.Complete && player.Solver().Complete();
        if (proof.Safe.empty()) break;
        for (int32_t id : proof.Safe) player.Uncover(id);
    }
    play.Uncovered = player.Uncovered();
    play.ExactRounds = player.Solver().ExactRounds();
    play.Won = play.Uncovered == tiles - bombs;
    if (!play.Won) {
        play.Stuck = player.Stuck();
        play.Open.resize(Bomb.size());
        for (int32_t id = 1; id <= tiles; ++id)
            play.Open[static_cast<size_t>(id - 1)] = player.Solver().Uncovered(id);
    }
    return play;
}
