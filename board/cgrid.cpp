// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "cgrid.h"

#include "checked.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

using fuse::Add16;
using fuse::Mul16;
using fuse::Sub16;

int16_t cGrid::GetID(int16_t Row, int16_t Col) const { return Sub16(Mul16(m_Cols, Row), Sub16(m_Cols, Col)); }

int32_t cGrid::PositionOfKey(int16_t ID) const {
    if (ID > 0) {
        if (static_cast<size_t>(ID) < m_positionById.size()) return m_positionById[ID];
        return -1;
    }
    auto it = m_otherKeys.find(ID);
    return it == m_otherKeys.end() ? -1 : it->second;
}

cCell& cGrid::Item(int16_t ID) { return const_cast<cCell&>(static_cast<const cGrid*>(this)->Item(ID)); }

const cCell& cGrid::Item(int16_t ID) const {
    const int32_t pos = PositionOfKey(ID);
    if (pos < 0) throw std::invalid_argument("no tile with key " + std::to_string(ID));
    return m_tiles[static_cast<size_t>(pos)];
}

int16_t cGrid::BombCount(int16_t ID) const {
    const size_t tiles = m_tiles.size();
    // Positions run from 1 to Count(): one unsigned comparison covers both ends, since 0 and
    // below wrap round to the largest values.
    const auto index = [tiles](int16_t position) {
        const auto at = static_cast<size_t>(int32_t{position} - 1);
        if (at >= tiles) throw std::out_of_range("no tile at position " + std::to_string(position));
        return at;
    };
    int16_t count = 0;
    for (int16_t link : m_tiles[index(ID)].Neighbours()) {
        if (link != 0 && fuse::IsSet(m_tiles[index(link)].Bomb())) count = Add16(count, 1);
    }
    return count;
}

cCell& cGrid::Add(int16_t ID, int16_t Row, int16_t Col, int16_t N, int16_t NE, int16_t E, int16_t SE,
                  int16_t S, int16_t SW, int16_t W, int16_t NW) {
    if (PositionOfKey(ID) >= 0) throw std::invalid_argument("duplicate key " + std::to_string(ID));
    const auto position = static_cast<int32_t>(m_tiles.size());
    if (ID > 0) {
        if (static_cast<size_t>(ID) >= m_positionById.size()) m_positionById.resize(ID + 1, -1);
        m_positionById[ID] = position;
    } else {
        m_otherKeys[ID] = position;
    }
    return Append(ID, Row, Col, N, NE, E, SE, S, SW, W, NW);
}

cCell& cGrid::Append(int16_t ID, int16_t Row, int16_t Col, int16_t N, int16_t NE, int16_t E, int16_t SE,
                     int16_t S, int16_t SW, int16_t W, int16_t NW) {
    cCell& cell = m_tiles.emplace_back();
    cell.setQuestioned(fuse::kFalse);
    cell.setFlagged(fuse::kFalse);
    cell.setExposed(fuse::kFalse);
    cell.setBomb(fuse::kFalse);
    cell.setID(ID);
    cell.setRow(Row);
    cell.setCol(Col);
    cell.setN(N);
    cell.setNE(NE);
    cell.setE(E);
    cell.setSE(SE);
    cell.setS(S);
    cell.setSW(SW);
    cell.setW(W);
    cell.setNW(NW);
    return cell;
}

namespace {

// Words of the system's random device, read once per run: a read costs tens of microseconds
// on some systems, far more than a build.
std::array<uint32_t, 4> DeviceWords() {
    std::array<uint32_t, 4> words{};
    try {
        std::random_device device;
        for (uint32_t& word : words) word = device();
    } catch (const std::exception&) {
        // No random device on this system: the clocks and the build count still differ.
    }
    return words;
}

// A generator of 64-bit values with 32 bytes of state (xoshiro256**). Builds seeded from the
// clocks use it because seeding it is cheap: the seed sequence fills eight words, where the
// Mersenne twister's 624 words cost more than the rest of a small build together.
class BuildEngine {
public:
    using result_type = uint64_t;

    explicit BuildEngine(std::seed_seq& sequence) {
        std::array<uint32_t, 8> words{};
        sequence.generate(words.begin(), words.end());
        for (size_t i = 0; i < m_state.size(); ++i)
            m_state[i] = (static_cast<uint64_t>(words[2 * i]) << 32) | words[2 * i + 1];
        if (m_state == std::array<uint64_t, 4>{}) m_state[0] = 1;  // the one state it never leaves
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }

    result_type operator()() {
        const uint64_t result = Rotate(m_state[1] * 5, 7) * 9;
        const uint64_t shifted = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= shifted;
        m_state[3] = Rotate(m_state[3], 45);
        return result;
    }

private:
    static uint64_t Rotate(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

    std::array<uint64_t, 4> m_state{};
};

// A generator seeded afresh for this build: both clocks' full 64-bit readings, the random
// device's words and a count of builds, mixed through a seed sequence into its whole state.
// Folding the clocks into one 32-bit seed loses most of their bits (they advance together), so
// builds made in quick succession came out alike; the count keeps two builds of one run apart
// even when the clocks have not moved between them.
BuildEngine ClockSeededEngine() {
    static const std::array<uint32_t, 4> device = DeviceWords();
    static std::atomic<uint64_t> builds{0};
    const uint64_t build = builds.fetch_add(1, std::memory_order_relaxed);
    const auto steady = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto system = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq sequence{static_cast<uint32_t>(steady),
                           static_cast<uint32_t>(steady >> 32),
                           static_cast<uint32_t>(system),
                           static_cast<uint32_t>(system >> 32),
                           device[0],
                           device[1],
                           device[2],
                           device[3],
                           static_cast<uint32_t>(build),
                           static_cast<uint32_t>(build >> 32)};
    return BuildEngine(sequence);
}

}  // namespace

// Floyd's sampling: a uniform choice of `bombs` distinct ids among 1 .. cells, in time
// proportional to the number of bombs (the membership test is a bit per tile).
template <class Engine>
std::vector<int16_t> cGrid::DrawBombs(int32_t cells, int32_t bombs, Engine& random) const {
    std::vector<bool> drawn(static_cast<size_t>(cells) + 1, false);
    std::vector<int16_t> ids;
    ids.reserve(static_cast<size_t>(bombs));
    for (int32_t j = cells - bombs + 1; j <= cells; ++j) {
        std::uniform_int_distribution<int32_t> pick(1, j);
        int32_t id = pick(random);
        if (drawn[static_cast<size_t>(id)]) id = j;
        drawn[static_cast<size_t>(id)] = true;
        ids.push_back(static_cast<int16_t>(id));
    }
    return ids;
}

// Each given argument is converted to 16 bits and stored in turn; the bomb count is first brought
// into the range a board of this size can hold (with fixed bombs, it is their number).
void cGrid::StoreSize(std::optional<int32_t> Rows, std::optional<int32_t> Cols,
                      std::optional<int32_t> NoBomb) {
    if (Rows) m_Rows = fuse::ToInt16(*Rows);
    if (Cols) m_Cols = fuse::ToInt16(*Cols);
    const long long wantedCells = static_cast<long long>(m_Rows) * m_Cols;
    const long long most = std::clamp<long long>(wantedCells - 1, 1, kMaxTiles - 1);
    const long long requested = NoBomb ? *NoBomb : m_Bombs;
    if (m_fixedBombs) {
        m_Bombs = fuse::ToInt16(static_cast<long long>(m_fixedBombs->size()));
    } else {
        m_Bombs = fuse::ToInt16(std::clamp<long long>(requested, 1, most));
    }
}

// The fixed bomb ids, each a tile of a field of `cells` tiles and none twice.
std::vector<int16_t> cGrid::CheckedFixedBombs(int16_t cells) const {
    std::vector<bool> seen(static_cast<size_t>(cells) + 1, false);
    for (int16_t id : *m_fixedBombs) {
        if (id < 1 || id > cells || seen[static_cast<size_t>(id)])
            throw std::invalid_argument("fixed bomb id " + std::to_string(id) + " is not usable");
        seen[static_cast<size_t>(id)] = true;
    }
    return *m_fixedBombs;
}

// The `cells` tiles of an empty board in ascending id order, each linked to its neighbours.
void cGrid::AddLinkedTiles(int16_t cells) {
    m_tiles.reserve(static_cast<size_t>(cells));
    m_positionById.assign(static_cast<size_t>(cells) + 1, -1);
    const int16_t rows = m_Rows;
    const int16_t cols = m_Cols;
    const auto link = [](bool outside, int value) {
        return outside ? int16_t{0} : static_cast<int16_t>(value);
    };
    // The counters are wider than 16 bits: a side of 32 767 has to step past the last value.
    for (int row = 1; row <= rows; ++row) {
        const bool top = row == 1;
        const bool bottom = row == rows;
        for (int col = 1; col <= cols; ++col) {
            const bool left = col == 1;
            const bool right = col == cols;
            // GetID without its range checks: the caller proved every id fits 16 bits. The ids
            // are new and ascending, so each goes straight to its position.
            const auto i = static_cast<int16_t>((row - 1) * cols + col);
            m_positionById[static_cast<size_t>(i)] = static_cast<int32_t>(m_tiles.size());
            const auto r = static_cast<int16_t>(row);
            const auto c = static_cast<int16_t>(col);
            Append(i, r, c, link(top, i - cols),         // N
                   link(top || right, i - cols + 1),     // NE
                   link(right, i + 1),                   // E
                   link(bottom || right, i + cols + 1),  // SE
                   link(bottom, i + cols),               // S
                   link(bottom || left, i + cols - 1),   // SW
                   link(left, i - 1),                    // W
                   link(top || left, i - cols - 1));     // NW
        }
    }
}

void cGrid::Initialize(std::optional<int32_t> Rows, std::optional<int32_t> Cols,
                       std::optional<int32_t> NoBomb) {
    StoreSize(Rows, Cols, NoBomb);

    // The previous tiles go before the size is checked: a refused size leaves an empty board.
    m_tiles.clear();
    m_positionById.clear();
    m_otherKeys.clear();
    // The number of tiles must be a 16-bit tile id.
    const int16_t cells = Mul16(m_Rows, m_Cols);
    if (m_Rows < 1 || m_Cols < 1 || cells < 2) throw std::out_of_range("a field needs at least two tiles");

    // A new seed for every build that draws its bombs, from the fixed seed or from the clocks; a
    // fixed list needs none.
    std::vector<int16_t> bombIds;
    if (m_fixedBombs) {
        bombIds = CheckedFixedBombs(cells);
    } else if (m_seed) {
        std::mt19937 seeded(*m_seed);
        bombIds = DrawBombs(cells, m_Bombs, seeded);
    } else {
        BuildEngine clocked = ClockSeededEngine();
        bombIds = DrawBombs(cells, m_Bombs, clocked);
    }
    AddLinkedTiles(cells);
    for (int16_t id : bombIds) Item(id).setBomb(fuse::kTrue);
}
