// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "clogicfield.h"

#include "cgrid.h"
#include "csolver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace logicfield {

namespace {

// Repairs of one drawn field before a fresh draw: a field the repairs do not mend soon is
// usually one whose opening leads nowhere, and a new draw is cheaper than more swaps.
constexpr int32_t kRepairsPerDraw = 24;

void CheckSize(int32_t rows, int32_t cols, int32_t bombs, int32_t start) {
    if (rows < 1 || cols < 1 || int64_t{rows} * cols > cGrid::kMaxTiles)
        throw std::invalid_argument("no field of " + std::to_string(rows) + " x " + std::to_string(cols));
    if (bombs < 0 || bombs >= rows * cols) throw std::invalid_argument("bomb count out of range");
    if (start < 1 || start > rows * cols)
        throw std::invalid_argument("no start tile " + std::to_string(start));
}

// The start tile and its neighbours, 0-based, the start first.
std::vector<int32_t> Opening(int32_t rows, int32_t cols, int32_t start) {
    const int32_t r = (start - 1) / cols;
    const int32_t c = (start - 1) % cols;
    std::vector<int32_t> out{start - 1};
    for (int32_t nr = std::max(r - 1, 0); nr <= std::min(r + 1, rows - 1); ++nr) {
        for (int32_t nc = std::max(c - 1, 0); nc <= std::min(c + 1, cols - 1); ++nc) {
            if (nr != r || nc != c) out.push_back(nr * cols + nc);
        }
    }
    return out;
}

// `bombs` bombs drawn uniformly among the tiles not marked in `keep`.
std::vector<bool> Draw(const std::vector<bool>& keep, int32_t bombs, std::mt19937_64& random) {
    std::vector<int32_t> free;
    for (size_t i = 0; i < keep.size(); ++i) {
        if (!keep[i]) free.push_back(static_cast<int32_t>(i));
    }
    std::vector<bool> bomb(keep.size(), false);
    for (int32_t k = 0; k < bombs; ++k) {
        std::uniform_int_distribution<size_t> pick(static_cast<size_t>(k), free.size() - 1);
        std::swap(free[static_cast<size_t>(k)], free[pick(random)]);
        bomb[static_cast<size_t>(free[static_cast<size_t>(k)])] = true;
    }
    return bomb;
}

std::vector<int16_t> Ids(const std::vector<bool>& bomb) {
    std::vector<int16_t> out;
    for (size_t i = 0; i < bomb.size(); ++i) {
        if (bomb[i]) out.push_back(static_cast<int16_t>(i + 1));
    }
    return out;
}

// One repair where play stopped: a stuck tile swaps with a tile of the other kind that play has
// not reached (preferably one next to no uncovered tile, so that the numbers already shown
// change only at the stuck tile). False when no such tile exists.
bool Repair(int32_t rows, int32_t cols, std::vector<bool>& bomb, const std::vector<bool>& keep,
            const LogicPlay& play, std::mt19937_64& random) {
    if (play.Stuck.empty()) return false;
    std::uniform_int_distribution<size_t> pickStuck(0, play.Stuck.size() - 1);
    const auto stuck = static_cast<size_t>(play.Stuck[pickStuck(random)] - 1);
    std::vector<bool> near(bomb.size(), false);
    for (size_t i = 0; i < bomb.size(); ++i) {
        if (!play.Open[i]) continue;
        for (int32_t x : Opening(rows, cols, static_cast<int32_t>(i) + 1))
            near[static_cast<size_t>(x)] = true;
    }
    std::vector<size_t> far, any;
    for (size_t i = 0; i < bomb.size(); ++i) {
        if (i == stuck || keep[i] || play.Open[i] || bomb[i] == bomb[stuck]) continue;
        any.push_back(i);
        if (!near[i]) far.push_back(i);
    }
    const auto& from = far.empty() ? any : far;
    if (from.empty()) return false;
    std::uniform_int_distribution<size_t> pick(0, from.size() - 1);
    const size_t other = from[pick(random)];
    const bool was = bomb[stuck];
    bomb[stuck] = bomb[other];
    bomb[other] = was;
    return true;
}

}  // namespace

bool Supported(int32_t Rows, int32_t Cols, int32_t Bombs) {
    const int64_t tiles = int64_t{Rows} * Cols;
    if (Rows < 1 || Cols < 1 || tiles > cGrid::kMaxTiles || Bombs < 0) return false;
    return int64_t{Bombs} * 100 <= tiles * kMaxPercent && Bombs <= tiles - 9;
}

std::optional<std::vector<int16_t>> Make(int32_t Rows, int32_t Cols, int32_t Bombs, int32_t StartID,
                                         std::mt19937_64& Random,
                                         std::chrono::steady_clock::time_point Deadline, Effort* Cost) {
    CheckSize(Rows, Cols, Bombs, StartID);
    Effort effort;
    const auto report = [&] {
        if (Cost != nullptr) *Cost = effort;
    };
    if (!Supported(Rows, Cols, Bombs)) return report(), std::nullopt;
    std::vector<bool> keep(static_cast<size_t>(Rows * Cols), false);
    for (int32_t i : Opening(Rows, Cols, StartID)) keep[static_cast<size_t>(i)] = true;
    while (std::chrono::steady_clock::now() < Deadline) {
        std::vector<bool> bomb = Draw(keep, Bombs, Random);
        ++effort.Draws;
        for (int32_t repair = 0; repair <= kRepairsPerDraw; ++repair) {
            const LogicPlay play = PlayWithoutGuessing(Rows, Cols, bomb, StartID);
            if (play.Won && play.Complete) {
                effort.FirstTryWon = effort.Draws == 1 && repair == 0;
                report();
                return Ids(bomb);
            }
            if (std::chrono::steady_clock::now() >= Deadline || !Repair(Rows, Cols, bomb, keep, play, Random))
                break;
            ++effort.Repairs;
        }
    }
    report();
    return std::nullopt;
}

std::vector<int16_t> Ordinary(int32_t Rows, int32_t Cols, int32_t Bombs, int32_t StartID,
                              std::mt19937_64& Random) {
    CheckSize(Rows, Cols, Bombs, StartID);
    std::vector<bool> keep(static_cast<size_t>(Rows * Cols), false);
    const std::vector<int32_t> opening = Opening(Rows, Cols, StartID);
    const int32_t room = std::min<int32_t>(Rows * Cols - Bombs, static_cast<int32_t>(opening.size()));
    for (int32_t k = 0; k < room; ++k) keep[static_cast<size_t>(opening[static_cast<size_t>(k)])] = true;
    return Ids(Draw(keep, Bombs, Random));
}

}  // namespace logicfield
