// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The statistics of every field size in the settings store, beside its best-times table.
//
// Each field size has the section "Statistics" + rows + "x" + columns + "x" + bombs (e.g.
// "Statistics8x8x10"; a logic field's "LogicStatistics8x8x10"). It holds the size itself under
// "Rows", "Cols" and "Bombs" and one decimal value under each of kValueKeys and kWinValueKeys.
// All of them are written together, once at the end of each game.
//
// Files from before the separated names keep an ordinary size's statistics under the joined name
// "Statistics" + rows + columns + bombs ("Statistics8810"), which two sizes can share: 8 × 18 and
// 81 × 8 with 10 bombs both wrote "Statistics81810", each game end adding to the counts found
// there and writing its own Rows, Cols and Bombs over the other's. Such a section is read for the
// one size its Rows, Cols and Bombs name (the size that wrote it last, under which the window has
// always listed it), never for the other: their games are mixed in one set of counts that cannot
// be split, and counting them twice would be worse. A size reads its joined section only while
// its own separated section holds nothing; the first game end (or reset) after that writes the
// separated section, and the joined one is left as it was.
#pragma once

#include "besttimes.h"
#include "statisticsrules.h"

#include "cregsettings.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Statistics {

// The prefixes of the per-size sections, ordinary fields and logic fields.
inline constexpr char kSectionPrefix[] = "Statistics";
inline constexpr char kLogicSectionPrefix[] = "LogicStatistics";
inline constexpr char kRowsKey[] = "Rows";
inline constexpr char kColsKey[] = "Cols";
inline constexpr char kBombsKey[] = "Bombs";

// The section a size's statistics are written to: the separated name.
QString Section(const FieldSize& size);

// Games counted but not in the store yet, because it could not be written: the main window keeps
// them for the rest of the run, shows them, and writes them at every later game end.
using UnwrittenGames = std::vector<FinishedGame>;

// The figures of a size, with its unwritten games counted in: all zero when there are none. A
// stored value that cannot be read, or lies out of its range, reads as 0
// (Statistics::FromTexts).
FieldStatistics Read(const CRegSettings& store, const FieldSize& size, const UnwrittenGames& unwritten = {});

// Counts a finished game, and the unwritten games before it, into the figures of their sizes:
// under the store's lock (the one the best times use) each size's figures are read again, so that
// a game another window finished meanwhile is kept, counted and written back in one update, which
// also writes over any value that had to be repaired (after the file is copied aside). Without the
// lock (another window holding it past a moment) nothing is written: the games stay unwritten. The games
// whose size could not be written stay in `unwritten`, the others leave it. Returns whether every game
// reached the store.
[[nodiscard]] bool RecordGame(CRegSettings& store, const FinishedGame& game, UnwrittenGames& unwritten);
[[nodiscard]] bool RecordGame(CRegSettings& store, const FinishedGame& game);
// The same for the unwritten games alone (a retry, the window's close): false at once, every game
// kept, when the store's lock is not had within waitMs (CRegSettings::kLockWaitMs when negative).
[[nodiscard]] bool WriteUnwritten(CRegSettings& store, UnwrittenGames& unwritten, int waitMs = -1);

// Sets every figure of a size back to zero, and only once that reached the store drops its
// unwritten games (its best times stay). Returns whether the reset happened.
[[nodiscard]] bool Reset(CRegSettings& store, const FieldSize& size, UnwrittenGames& unwritten);

// The sizes with at least one game counted, stored (under either name) or unwritten, in the order
// rows, columns, bombs, kind.
std::vector<FieldSize> StoredSizes(const CRegSettings& store, const UnwrittenGames& unwritten = {});
// The same sizes with their figures (as Read gives them), at one look at the store.
std::vector<std::pair<FieldSize, FieldStatistics>> StoredFigures(const CRegSettings& store,
                                                                 const UnwrittenGames& unwritten = {});

// The player's best win on the size: the first entry of its best-times table, as the best-times
// window orders them, that is a time someone won (not one of the default table's placeholders,
// "990,Anonymous" to "999,Anonymous"): the time field without its padding, and the name as
// stored (BestTimes::ShownName shows it). Empty when there is none.
struct BestEntry {
    QString Time;
    QString Name;
};
BestEntry BestTime(const CRegSettings& store, const FieldSize& size,
                   const BestTimes::PendingTimes& pending = {});

// One look at the store for a command that reads every size (the Statistics window): the figures
// and best times as StoredFigures and BestTime give them, read from one pass over the settings
// file (CRegSettings::ScanSections) where it can be, and otherwise through a Session of the
// store. Reads only; the store is not to be written while it lives.
class Snapshot {
public:
    explicit Snapshot(const CRegSettings& store);
    // Whether the settings file was read by the pass of our own.
    bool Scanned() const { return m_scan.has_value(); }
    std::vector<std::pair<FieldSize, FieldStatistics>> StoredFigures(
        const UnwrittenGames& unwritten = {}) const;
    BestEntry BestTime(const FieldSize& size, const BestTimes::PendingTimes& pending = {}) const;

private:
    const CRegSettings& m_store;
    std::optional<CIniScan> m_scan;
    std::optional<CRegSettings::Session> m_session;
};

}  // namespace Statistics
