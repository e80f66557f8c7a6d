// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Two checkers of "won without a guess" that share no code with the game's solver, for its
// tests and its fuzz target (plain C++, header-only):
// - BruteForceFacts enumerates every placement of the bombs left on the covered tiles of a small
//   view and says which tiles hold a bomb in all of them or in none;
// - CheckerWins plays a whole field, proving a covered tile safe when a depth-first search finds
//   no placement that fits every number and the bomb count with a bomb on it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace guessfree {

// What the player sees: -1 for a covered tile, else the number it shows. Index id - 1.
struct View {
    int32_t Rows = 0;
    int32_t Cols = 0;
    int32_t Bombs = 0;
    std::vector<int> Shown;
};

inline std::vector<int32_t> Around(int32_t rows, int32_t cols, int32_t at) {
    std::vector<int32_t> out;
    const int32_t r = at / cols;
    const int32_t c = at % cols;
    for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) {
            const int32_t nr = r + dr;
            const int32_t nc = c + dc;
            if ((dr != 0 || dc != 0) && nr >= 0 && nr < rows && nc >= 0 && nc < cols)
                out.push_back(nr * cols + nc);
        }
    }
    return out;
}

// 'S' safe in every placement, 'B' a bomb in every placement, '?' either, 'x' no placement at
// all; uncovered tiles read 'S'. At most 24 covered tiles.
inline std::vector<char> BruteForceFacts(const View& v) {
    std::vector<int32_t> covered;
    for (int32_t i = 0; i < v.Rows * v.Cols; ++i) {
        if (v.Shown[static_cast<size_t>(i)] < 0) covered.push_back(i);
    }
    if (covered.size() > 24) throw std::invalid_argument("too many covered tiles to enumerate");
    const auto n = static_cast<uint32_t>(covered.size());
    if (v.Bombs < 0 || static_cast<uint32_t>(v.Bombs) > n) return std::vector<char>(v.Shown.size(), 'x');
    // Each number as the set of its covered neighbours (bit k = covered[k]) and its count.
    std::vector<int32_t> slot(v.Shown.size(), -1);
    for (uint32_t k = 0; k < n; ++k) slot[static_cast<size_t>(covered[k])] = static_cast<int32_t>(k);
    std::vector<std::pair<uint32_t, int>> numbers;
    for (int32_t i = 0; i < v.Rows * v.Cols; ++i) {
        if (v.Shown[static_cast<size_t>(i)] < 0) continue;
        uint32_t around = 0;
        for (int32_t x : Around(v.Rows, v.Cols, i)) {
            if (slot[static_cast<size_t>(x)] >= 0) around |= 1u << slot[static_cast<size_t>(x)];
        }
        numbers.emplace_back(around, v.Shown[static_cast<size_t>(i)]);
    }
    // Every set of exactly Bombs covered tiles, in increasing order of its bit mask.
    const auto next = [](uint32_t m) {
        const uint32_t low = m & (~m + 1u);
        const uint32_t ripple = m + low;
        return ripple | (((m ^ ripple) >> 2) / low);
    };
    uint32_t canBomb = 0, canSafe = 0;
    const uint32_t first = v.Bombs == 0 ? 0u : (1u << v.Bombs) - 1u;
    for (uint64_t mask = first; mask < (uint64_t{1} << n);
         mask = v.Bombs == 0 ? (uint64_t{1} << n) : next(static_cast<uint32_t>(mask))) {
        const auto m = static_cast<uint32_t>(mask);
        bool fits = true;
        for (const auto& [around, count] : numbers) fits = fits && __builtin_popcount(m & around) == count;
        if (fits) canBomb |= m, canSafe |= ~m;
    }
    std::vector<char> out(v.Shown.size(), 'S');
    for (uint32_t k = 0; k < n; ++k) {
        const bool b = ((canBomb >> k) & 1u) != 0, f = ((canSafe >> k) & 1u) != 0;
        out[static_cast<size_t>(covered[k])] = b && f ? '?' : b ? 'B' : f ? 'S' : 'x';
    }
    return out;
}

// Plays the field from `start` (0-based) with BruteForceFacts as the judge: every covered tile
// that no placement puts a bomb on is uncovered, until won or stuck. At most 24 covered tiles.
inline bool BruteForceWins(int32_t rows, int32_t cols, const std::vector<bool>& bomb, int32_t start) {
    View v{rows, cols, static_cast<int32_t>(std::count(bomb.begin(), bomb.end(), true)),
           std::vector<int>(bomb.size(), -1)};
    if (bomb[static_cast<size_t>(start)]) return false;
    std::vector<int32_t> open{start};
    int32_t left = static_cast<int32_t>(bomb.size()) - v.Bombs;
    while (true) {
        while (!open.empty()) {
            const int32_t t = open.back();
            open.pop_back();
            if (v.Shown[static_cast<size_t>(t)] >= 0) continue;
            int n = 0;
            for (int32_t x : Around(rows, cols, t)) n += bomb[static_cast<size_t>(x)] ? 1 : 0;
            v.Shown[static_cast<size_t>(t)] = n, --left;
            if (n == 0) {
                for (int32_t x : Around(rows, cols, t)) open.push_back(x);
            }
        }
        if (left == 0) return true;
        const std::vector<char> facts = BruteForceFacts(v);
        for (size_t t = 0; t < facts.size(); ++t) {
            if (v.Shown[t] < 0 && facts[t] == 'S') open.push_back(static_cast<int32_t>(t));
        }
        if (open.empty()) return false;
    }
}

// The order FindPlacement tries the covered tiles next to a number (`edge`) in: breadth-first
// from the forced tile through shared numbers, then the rest.
inline std::vector<int32_t> SearchOrder(const View& v, const std::vector<bool>& edge, int32_t forced) {
    std::vector<int32_t> order;
    std::vector<bool> queued(edge.size(), false);
    const auto grow = [&](int32_t from) {
        order.push_back(from), queued[static_cast<size_t>(from)] = true;
        for (size_t h = order.size() - 1; h < order.size(); ++h) {
            for (int32_t num : Around(v.Rows, v.Cols, order[h])) {
                if (v.Shown[static_cast<size_t>(num)] < 0) continue;
                for (int32_t x : Around(v.Rows, v.Cols, num)) {
                    if (edge[static_cast<size_t>(x)] && !queued[static_cast<size_t>(x)])
                        order.push_back(x), queued[static_cast<size_t>(x)] = true;
                }
            }
        }
    };
    if (edge[static_cast<size_t>(forced)]) grow(forced);
    for (size_t i = 0; i < edge.size(); ++i) {
        if (edge[i] && !queued[i]) grow(static_cast<int32_t>(i));
    }
    return order;
}

// Searches for one placement of the bombs on the covered tiles of `v` that fits every number
// and the bomb count, with tile `forced` holding `bomb`. Covered tiles next to no number are
// counted, not placed. Returns the placement of the tiles next to a number (true = bomb), or
// nothing; throws std::runtime_error when the search runs past `budget` steps.
inline std::optional<std::vector<bool>> FindPlacement(const View& v, int32_t forced, bool bomb,
                                                      int64_t budget) {
    const auto tiles = static_cast<size_t>(v.Rows) * static_cast<size_t>(v.Cols);
    std::vector<int> need(tiles, 0), open(tiles, 0);
    std::vector<bool> edge(tiles, false);
    int32_t interior = 0;
    for (size_t i = 0; i < tiles; ++i) {
        if (v.Shown[i] < 0) continue;
        need[i] = v.Shown[i];
        for (int32_t x : Around(v.Rows, v.Cols, static_cast<int32_t>(i))) {
            if (v.Shown[static_cast<size_t>(x)] < 0) edge[static_cast<size_t>(x)] = true, ++open[i];
        }
    }
    for (size_t i = 0; i < tiles; ++i) interior += v.Shown[i] < 0 && !edge[i] ? 1 : 0;
    const std::vector<int32_t> order = SearchOrder(v, edge, forced);
    const int interiorForced = edge[static_cast<size_t>(forced)] ? 0 : (bomb ? 1 : -1);
    std::vector<int> value(tiles, -1);
    int32_t placed = 0;
    const auto fits = [&](int32_t t) {
        for (int32_t num : Around(v.Rows, v.Cols, t)) {
            const auto n = static_cast<size_t>(num);
            if (v.Shown[n] >= 0 && (need[n] < 0 || need[n] > open[n])) return false;
        }
        const int32_t rest = v.Bombs - placed;
        return rest >= 0;
    };
    const auto set = [&](int32_t t, int val, int sign) {
        for (int32_t num : Around(v.Rows, v.Cols, t)) {
            const auto n = static_cast<size_t>(num);
            if (v.Shown[n] >= 0) need[n] -= sign * val, open[n] -= sign;
        }
        placed += sign * val;
    };
    // Recursion is fine here: the fields checked have at most a few hundred tiles.
    const auto search = [&](auto& self, size_t k) -> bool {
        if (--budget < 0) throw std::runtime_error("search budget exhausted");
        if (k == order.size()) {
            const int32_t rest = v.Bombs - placed;
            const int32_t lo = interiorForced == 1 ? 1 : 0;
            const int32_t hi = interiorForced == -1 ? interior - 1 : interior;
            return rest >= lo && rest <= hi;
        }
        const int32_t t = order[k];
        for (int val = 0; val <= 1; ++val) {
            if (t == forced && val != (bomb ? 1 : 0)) continue;
            value[static_cast<size_t>(t)] = val;
            set(t, val, 1);
            const bool ok = fits(t) && self(self, k + 1);
            set(t, val, -1);
            if (ok) return true;
        }
        return false;
    };
    if (!search(search, 0)) return std::nullopt;
    std::vector<bool> out(tiles, false);
    for (int32_t t : order) out[static_cast<size_t>(t)] = value[static_cast<size_t>(t)] == 1;
    return out;
}

// Plays the field from `start` (0-based), uncovering every covered tile no placement puts a
// bomb on, until won or stuck. True when every tile without a bomb was uncovered.
inline bool CheckerWins(int32_t rows, int32_t cols, const std::vector<bool>& bomb, int32_t start,
                        int64_t budget = 50'000'000) {
    View v{rows, cols, static_cast<int32_t>(std::count(bomb.begin(), bomb.end(), true)),
           std::vector<int>(bomb.size(), -1)};
    int32_t left = static_cast<int32_t>(bomb.size()) - v.Bombs;
    const auto uncover = [&](int32_t first) {
        std::vector<int32_t> stack{first};
        while (!stack.empty()) {
            const int32_t t = stack.back();
            stack.pop_back();
            if (v.Shown[static_cast<size_t>(t)] >= 0) continue;
            if (bomb[static_cast<size_t>(t)]) throw std::logic_error("the checker uncovered a bomb");
            int n = 0;
            for (int32_t x : Around(rows, cols, t)) n += bomb[static_cast<size_t>(x)] ? 1 : 0;
            v.Shown[static_cast<size_t>(t)] = n;
            --left;
            if (n == 0) {
                for (int32_t x : Around(rows, cols, t)) stack.push_back(x);
            }
        }
    };
    if (bomb[static_cast<size_t>(start)]) return false;
    uncover(start);
    while (left > 0) {
        // A placement found for one tile shows every other tile it puts a bomb on can hold one;
        // the covered tiles next to no number are alike, so one of them speaks for all.
        std::vector<bool> canBomb(bomb.size(), false), edge(bomb.size(), false);
        for (int32_t t = 0; t < rows * cols; ++t) {
            for (int32_t x : Around(rows, cols, t))
                edge[static_cast<size_t>(t)] =
                    edge[static_cast<size_t>(t)] || v.Shown[static_cast<size_t>(x)] >= 0;
        }
        std::optional<bool> interiorSafe;
        std::vector<int32_t> safe;
        for (int32_t t = 0; t < rows * cols; ++t) {
            const auto i = static_cast<size_t>(t);
            if (v.Shown[i] >= 0 || canBomb[i]) continue;
            if (!edge[i] && interiorSafe) {
                if (*interiorSafe) safe.push_back(t);
                continue;
            }
            const auto placement = FindPlacement(v, t, true, budget);
            if (!edge[i]) interiorSafe = !placement;
            if (!placement) {
                safe.push_back(t);
                continue;
            }
            for (size_t x = 0; x < bomb.size(); ++x) canBomb[x] = canBomb[x] || (*placement)[x];
        }
        if (safe.empty()) return false;
        for (int32_t t : safe) uncover(t);
    }
    return true;
}

}  // namespace guessfree
