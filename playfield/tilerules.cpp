// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "tilerules.h"

#include "checked.h"
#include "clogicfield.h"
#include "mousemasks.h"
#include "pointershape.h"
#include "scopeexit.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace playfield {

namespace {

namespace button = surface::button;
namespace shift = surface::shift;
using surface::ChordMode;

// The busy pointer through the owner until the returned guard ends, however the scope ends.
auto BusyPointer(TileRulesOwner& owner) {
    owner.SetPointer(surface::kBusyPointer);
    return fuse::ScopeExit([&owner] { owner.SetPointer(surface::kDefaultPointer); });
}

bool IsUncovered(const cCell& cell) { return fuse::IsSet(cell.Exposed()); }
bool IsFlagged(const cCell& cell) { return fuse::IsSet(cell.Flagged()); }
bool IsQuestioned(const cCell& cell) { return fuse::IsSet(cell.Questioned()); }
bool HasBomb(const cCell& cell) { return fuse::IsSet(cell.Bomb()); }

// A tile the solved test accepts: a bomb, or uncovered and not flagged.
bool IsDone(const cCell& cell) { return HasBomb(cell) || (IsUncovered(cell) && !IsFlagged(cell)); }

}  // namespace

TileRules::TileRules(TileRulesOwner& owner) : m_owner(owner) { m_shown.assign(1, 0); }

void TileRules::NewField(int32_t Rows, int32_t Cols, int32_t Bombs) {
    ++m_generation;
    m_TilesFlagged = 0;
    m_TilesQuestioned = 0;
    m_TilesExposed = 0;
    try {
        m_board.Initialize(Rows, Cols, Bombs);
    } catch (...) {
        // A refused size either left the earlier tiles untouched or left the board empty; the
        // shown pictures must keep describing the tiles the board holds.
        if (m_board.Count() == 0) m_shown.assign(1, 0);
        m_safeLeft = 0;
        for (const cCell& cell : m_board) m_safeLeft += IsDone(cell) ? 0 : 1;
        throw;
    }
    m_shown.assign(static_cast<size_t>(m_board.Count()) + 1, artwork::tile::kCovered);
    m_shown[0] = 0;
    m_safeLeft = m_board.Count() - m_board.Bombs();
    m_layoutPending = m_logicOption;
    m_logicField = false;
    m_uncovered = false;
}

void TileRules::setLogicFields(bool New_LogicFields) {
    m_logicOption = New_LogicFields;
    if (!m_uncovered) m_layoutPending = New_LogicFields;
}

void TileRules::LayOut(int16_t TileID) {
    m_layoutPending = false;
    m_uncovered = true;
    const auto busy = BusyPointer(m_owner);
    std::mt19937_64 random(m_logicSeed ? *m_logicSeed
                                       : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
    const int32_t rows = m_board.Rows();
    const int32_t cols = m_board.Cols();
    const int32_t bombs = m_board.Bombs();
    const auto deadline = std::chrono::steady_clock::now() + logicfield::kTimeLimit;
    std::optional<std::vector<int16_t>> ids = logicfield::Make(rows, cols, bombs, TileID, random, deadline);
    m_logicField = ids.has_value();
    if (!ids) ids = logicfield::Ordinary(rows, cols, bombs, TileID, random);
    for (cCell& cell : m_board) cell.setBomb(fuse::kFalse);
    for (int16_t id : *ids) m_board.Item(id).setBomb(fuse::kTrue);
    m_safeLeft = 0;
    for (const cCell& cell : m_board) m_safeLeft += IsDone(cell) ? 0 : 1;
    m_owner.FieldLaidOut(TileID, m_logicField);
}

int16_t TileRules::LayoutHintTile() const {
    int16_t best = 0;
    int32_t bestDistance = 0;
    const int32_t rows = m_board.Rows();
    const int32_t cols = m_board.Cols();
    for (const cCell& cell : m_board) {
        if (IsUncovered(cell) || IsFlagged(cell) || IsQuestioned(cell)) continue;
        // Twice the distance from the centre in each axis, so that the centre of an even side
        // (between two tiles) stays whole.
        const int32_t distance = std::abs(2 * cell.Row() - rows - 1) + std::abs(2 * cell.Col() - cols - 1);
        if (best == 0 || distance < bestDistance) best = cell.ID(), bestDistance = distance;
    }
    return best;
}

int16_t TileRules::ShownPicture(int32_t TileID) const {
    return HoldsTile(TileID) ? m_shown[static_cast<size_t>(TileID)] : int16_t{0};
}

void TileRules::Show(int16_t TileID, int16_t Picture) {
    int16_t& shown = m_shown[static_cast<size_t>(TileID)];
    if (shown == Picture) return;
    shown = Picture;
    m_owner.PictureChanged(TileID, Picture);
}

void TileRules::PressedLook(int16_t TileID) {
    const cCell& cell = m_board.Item(TileID);
    if (IsUncovered(cell) || IsFlagged(cell)) return;
    Show(TileID, IsQuestioned(cell) ? artwork::tile::kPressedQuestion : artwork::tile::kOpen);
}

void TileRules::CoveredLook(int16_t TileID) {
    const cCell& cell = m_board.Item(TileID);
    if (IsUncovered(cell) || IsFlagged(cell)) return;
    Show(TileID, IsQuestioned(cell) ? artwork::tile::kQuestion : artwork::tile::kCovered);
}

void TileRules::Expose(cCell& cell) {
    const bool wasDone = IsDone(cell);
    cell.setExposed(fuse::kTrue);
    if (!wasDone && IsDone(cell)) --m_safeLeft;
}

void TileRules::SetFlagged(cCell& cell, int16_t fFlagged) {
    const bool wasDone = IsDone(cell);
    cell.setFlagged(fFlagged);
    const bool done = IsDone(cell);
    if (wasDone && !done) ++m_safeLeft;
    if (!wasDone && done) --m_safeLeft;
}

void TileRules::MouseDown(int16_t TileID, int16_t Button, int16_t Shift, float X, float Y) {
    if (!HoldsTile(TileID)) return;
    // A press while a chord is held cancels that chord: its pressed looks go back to covered, as
    // its release would have done, so no covered tile is left looking uncovered.
    if (m_chordMode != ChordMode::None) EndChordLooks();
    m_chordMode = ChordMode::None;
    if (Button == button::kLeft && Shift == shift::kNone) m_fLeftDown = fuse::kTrue;
    // The right button while the left is held, or the left button with Shift alone. The left
    // button pressed while the right is held is no chord.
    const bool chord = (Button == button::kRight && fuse::IsSet(m_fLeftDown)) ||
                       (Button == button::kLeft && Shift == shift::kShift);
    const cCell& cell = m_board.Item(TileID);
    if (chord) {
        m_chordMode = IsUncovered(cell) ? ChordMode::OverNumber : ChordMode::OverCovered;
        m_chordTile = TileID;
        m_chordGeneration = m_generation;
        for (int16_t link : cell.Neighbours()) {
            if (link != 0) PressedLook(link);
        }
        PressedLook(TileID);
    } else if (Button == button::kLeft && !IsUncovered(cell) && !IsFlagged(cell)) {
        Show(TileID, artwork::tile::kOpen);
    }
    m_owner.RaiseMouseDown(TileID, Button, Shift, X, Y);
}

void TileRules::EndChordLooks() {
    // The tiles of a field rebuilt since the chord began show their covered looks already.
    if (m_chordGeneration != m_generation || !HoldsTile(m_chordTile)) return;
    for (int16_t link : m_board.Item(m_chordTile).Neighbours()) {
        if (link != 0) CoveredLook(link);
    }
    CoveredLook(m_chordTile);
}

void TileRules::MouseUp(int16_t TileID, int16_t Button, int16_t Shift, float X, float Y) {
    if (!HoldsTile(TileID)) return;
    Release(TileID, Button, Shift, X, Y);
}

// A release may release further tiles (the chord its neighbours, the flood the safe covered
// neighbours of an empty tile), each a complete release that may release more. Instead of
// calling itself, a release pushes a frame per tile in progress; the frame on top walks its
// neighbour links one at a time and ends (solved test of a flood, MouseUp, mouse state) when
// its walk is done. This is the order of a depth-first recursion, with a call stack that
// stays flat however large the region. Frames above `base` belong to this call, so a release
// started by an event handler in the middle of another one finishes before it returns.
void TileRules::Release(int16_t TileID, int16_t Button, int16_t Shift, float X, float Y) {
    const size_t base = m_work.size();
    const uint64_t generation = m_generation;
    m_work.push_back(Frame{TileID, Button, Shift, X, Y});
    BeginRelease(base);
    while (m_work.size() > base) {
        if (generation != m_generation) {
            // A handler built a new field: the tiles of the rest of this release are gone, but
            // the mouse state of every dropped release still ends as that release would end it.
            while (m_work.size() > base) {
                EndMouseState(m_work.back());
                m_work.pop_back();
            }
            return;
        }
        const size_t top = m_work.size() - 1;
        if (m_work[top].walk != Frame::Walk::None && m_work[top].nextLink < 8) {
            // Read by index: a release below pushes onto the work list, which may move it.
            const Frame::Walk walk = m_work[top].walk;
            const int16_t link = m_work[top].links.id[m_work[top].nextLink++];
            if (walk == Frame::Walk::Chord) {
                if (link != 0) InternalRelease(link);
            } else {
                OpenSafeTile(link);
            }
            continue;
        }
        EndRelease(top);
        m_work.resize(top);
    }
}

void TileRules::InternalRelease(int16_t TileID) {
    m_work.push_back(Frame{TileID, button::kLeft, shift::kNone, 0.0f, 0.0f});
    BeginRelease(m_work.size() - 1);
}

void TileRules::OpenNeighbours(size_t index) {
    Frame& frame = m_work[index];
    frame.walk = Frame::Walk::Flood;
    frame.links = m_board.Item(frame.TileID).Neighbours();
}

void TileRules::OpenSafeTile(int16_t TileID) {
    if (TileID <= 0) return;
    const cCell& cell = m_board.Item(TileID);
    if (!IsUncovered(cell) && !HasBomb(cell)) InternalRelease(TileID);
}

void TileRules::BeginRelease(size_t index) {
    const Frame frame = m_work[index];
    if (m_chordMode != ChordMode::None) EndChordPressedLooks(frame.TileID);
    if (m_chordMode == ChordMode::OverNumber) {
        MatchChord(index);
        return;
    }
    if (frame.Button == button::kRight && fuse::IsSet(m_fLeftDown)) return;
    if (frame.Button == button::kLeft) {
        Uncover(index);
    } else if (frame.Button == button::kRight) {
        CycleMark(frame.TileID);
    }
    // Any other button changes nothing.
}

// The chord's pressed looks end around the released tile, and on the tile itself when the chord
// began over a covered tile.
void TileRules::EndChordPressedLooks(int16_t TileID) {
    for (int16_t link : m_board.Item(TileID).Neighbours()) {
        if (link != 0) CoveredLook(link);
    }
    if (m_chordMode == ChordMode::OverCovered) CoveredLook(TileID);
}

// A chord over an uncovered tile releases every neighbour when the flags around match its
// number, whichever button ended it.
void TileRules::MatchChord(size_t index) {
    const int16_t id = m_work[index].TileID;
    const cCell& cell = m_board.Item(id);
    int16_t flags = 0;
    for (int16_t link : cell.Neighbours()) {
        if (link != 0 && IsFlagged(m_board.Item(link))) flags = fuse::Add16(flags, 1);
    }
    if (flags != m_board.BombCount(id)) return;
    m_chordMode = ChordMode::None;
    m_work[index].walk = Frame::Walk::Chord;
    m_work[index].links = cell.Neighbours();
}

// The left release: a flagged tile stays as it is; any other is uncovered and shows its number,
// opens its neighbours when it has none, or explodes and ends the game.
void TileRules::Uncover(size_t index) {
    const int16_t id = m_work[index].TileID;
    cCell& cell = m_board.Item(id);
    if (IsFlagged(cell)) return;
    if (m_layoutPending) LayOut(id);
    m_uncovered = true;
    Expose(cell);
    if (IsQuestioned(cell)) {
        cell.setQuestioned(fuse::kFalse);
        m_TilesQuestioned = fuse::Sub32(m_TilesQuestioned, 1);
    }
    if (HasBomb(cell)) {
        Show(id, artwork::tile::kExploded);
        ShowBombs();
        m_owner.RaiseGridEvent(id, code::kLost);
        return;
    }
    const int16_t count = m_board.BombCount(id);
    Show(id, count == 0 ? artwork::tile::kOpen : static_cast<int16_t>(artwork::tile::kNumberBase + count));
    if (count == 0) {
        OpenNeighbours(index);  // the solved test follows the flood
    } else {
        CheckSolved();
    }
}

// The right release on a covered tile: flag, then question mark, then covered again.
void TileRules::CycleMark(int16_t TileID) {
    cCell& cell = m_board.Item(TileID);
    if (IsUncovered(cell)) return;
    if (IsQuestioned(cell)) {
        m_TilesQuestioned = fuse::Sub32(m_TilesQuestioned, 1);
        cell.setQuestioned(fuse::kFalse);
        Show(TileID, artwork::tile::kCovered);
        m_owner.RaiseGridEvent(TileID, code::kUnmarked);
    } else if (IsFlagged(cell)) {
        m_TilesFlagged = fuse::Sub32(m_TilesFlagged, 1);
        SetFlagged(cell, fuse::kFalse);
        m_TilesQuestioned = fuse::Add32(m_TilesQuestioned, 1);
        cell.setQuestioned(fuse::kTrue);
        Show(TileID, artwork::tile::kQuestion);
        m_owner.RaiseGridEvent(TileID, code::kQuestioned);
    } else {
        m_TilesFlagged = fuse::Add32(m_TilesFlagged, 1);
        SetFlagged(cell, fuse::kTrue);
        Show(TileID, artwork::tile::kFlag);
        m_owner.RaiseGridEvent(TileID, code::kFlagged);
    }
}

void TileRules::EndRelease(size_t index) {
    const Frame frame = m_work[index];
    const uint64_t generation = m_generation;
    if (frame.walk == Frame::Walk::Flood) {
        CheckSolved();
        if (generation != m_generation) {
            EndMouseState(frame);
            return;
        }
    }
    m_owner.RaiseMouseUp(frame.TileID, frame.Button, frame.Shift, frame.X, frame.Y);
    EndMouseState(frame);
}

void TileRules::EndMouseState(const Frame& frame) {
    m_chordMode = ChordMode::None;
    if (frame.Button == button::kLeft && frame.Shift == shift::kNone) m_fLeftDown = fuse::kFalse;
}

void TileRules::ShowBombs() {
    const auto busy = BusyPointer(m_owner);
    for (cCell& cell : m_board) {
        if (IsUncovered(cell)) continue;
        if (HasBomb(cell) && !IsFlagged(cell)) {
            Show(cell.ID(), artwork::tile::kBomb);
        } else if (IsFlagged(cell) && !HasBomb(cell)) {
            // The flag goes, but the count of flags stays: the bomb counter keeps its value.
            Show(cell.ID(), artwork::tile::kWrongFlag);
            SetFlagged(cell, fuse::kFalse);
        }
    }
    m_owner.SetEnabled(false);
}

void TileRules::CheckSolved() {
    if (!m_owner.IsEnabled()) return;
    if (m_safeLeft != 0) return;
    m_owner.SetEnabled(false);
    m_owner.RaiseGridEvent(0, code::kSolved);
}

int16_t TileRules::HintTile() const {
    int16_t any = 0;
    for (const cCell& cell : m_board) {
        if (IsUncovered(cell) || HasBomb(cell) || IsFlagged(cell)) continue;
        if (m_board.BombCount(cell.ID()) == 0) return cell.ID();
        if (any == 0) any = cell.ID();
    }
    return any;
}

void TileRules::Hint(int16_t DoHint) {
    const auto busy = BusyPointer(m_owner);
    int16_t id = 0;
    if (m_layoutPending) {
        id = LayoutHintTile();
        if (id != 0) LayOut(id);
    } else {
        id = HintTile();
    }
    if (id != 0) {
        if (fuse::IsSet(DoHint)) {
            Release(id, 1, 0, 0.0f, 0.0f);
        } else {
            const uint64_t generation = m_generation;
            Show(id, artwork::tile::kOpen);
            m_owner.Flash(id);
            if (generation == m_generation)
                Show(id, IsQuestioned(m_board.Item(id)) ? artwork::tile::kQuestion : artwork::tile::kCovered);
        }
    }
}

}  // namespace playfield
