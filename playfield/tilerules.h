// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The rules of play: what presses and releases on tiles do to the board, to the picture each
// tile shows and to the counters, and which events they raise. Plain C++, no window system.
#pragma once

#include "cgrid.h"
#include "mousemasks.h"
#include "pictureids.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace playfield {

// The GridEvents codes: the one list of the news a field raises, read by everything above.
namespace code {
inline constexpr int32_t kNewField = 0;
inline constexpr int32_t kLost = 1;
inline constexpr int32_t kFlagged = 2;
inline constexpr int32_t kQuestioned = 3;
inline constexpr int32_t kUnmarked = 4;
inline constexpr int32_t kSolved = 6;
}  // namespace code

// What the rules need of the control that shows them. The rules call these synchronously, in
// the order the events happen; a handler may look at the rules but should not start a new
// field in the middle of a release (if it does, the rest of that release is dropped).
class TileRulesOwner {
public:
    virtual ~TileRulesOwner() = default;
    // Tile TileID now shows this picture (called only when the shown id changes).
    virtual void PictureChanged(int16_t TileID, int16_t Picture) = 0;
    // "Game over" is the control's enabled state, not a flag of the rules: the rules disable the
    // control when the field is lost or solved, and a new field enables it again.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool New_Enabled) = 0;
    // The screen's mouse pointer: surface::kBusyPointer or surface::kDefaultPointer.
    virtual void SetPointer(int Shape) = 0;
    virtual void RaiseGridEvent(int32_t TileID, int32_t GridEvents) = 0;
    virtual void RaiseMouseDown(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y) = 0;
    virtual void RaiseMouseUp(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y) = 0;
    // The hint's flash: let the open look be drawn (pending paints and timers only, no user
    // input), then hold it for 200 milliseconds.
    virtual void Flash(int16_t TileID) = 0;
    // With logic fields on, the field was laid out around TileID at its first uncovering press:
    // Logic false when no logic field came in time and an ordinary one is played instead.
    virtual void FieldLaidOut(int16_t TileID, bool Logic) {
        (void)TileID;
        (void)Logic;
    }
};

// Press and release on a tile (the button and shift masks of surface/mousemasks.h, compared for
// equality), the chord, the right-button mark cycle, the flood,
// the loss reveal, the solved test and the hint.
//
// The flood and the chord run on an explicit work list rather than by recursion, so a field of
// any size opens from one click with a flat call stack; tiles are uncovered, their MouseUp
// events raised and the solved test run in exactly the depth-first order a recursive
// implementation gives. The solved test keeps a count of bomb-free tiles not yet uncovered
// instead of walking the board for every uncovered tile.
class TileRules {
public:
    explicit TileRules(TileRulesOwner& owner);

    // The board is read-only from outside: the rules keep counts over it that a write behind
    // their back would leave stale.
    const cGrid& Board() const { return m_board; }
    // Reproducible fields: every later NewField places its bombs on exactly these ids (until
    // cleared with std::nullopt), as cGrid::setFixedBombs describes.
    void setFixedBombs(std::optional<std::vector<int16_t>> ids) { m_board.setFixedBombs(std::move(ids)); }

    // Logic fields, from the next NewField on: the bombs are laid out at the first release that
    // uncovers a tile (or the hint before it), around that tile, as a field that can be won from
    // it without a guess (logicfield::Make); flags and question marks set before stay where
    // they are. When none comes in time, an ordinary field is laid out around the tile instead.
    // Off, a field is played as the board drew it. A change applies to the field in play too
    // while none of its tiles has been uncovered.
    void setLogicFields(bool New_LogicFields);
    bool LogicFields() const { return m_logicOption; }
    // Whether the current field was laid out as a logic field; false until its layout.
    bool LogicField() const { return m_logicField; }
    // Whether the current field still waits for its layout.
    bool LayoutPending() const { return m_layoutPending; }
    // A fixed seed for the layouts (tests, bug reports); by default each is seeded afresh.
    void setLogicSeed(std::optional<uint64_t> seed) { m_logicSeed = seed; }

    // Builds a new board with Initialize(Rows, Cols, Bombs), resets the counters and shows every
    // tile covered (without PictureChanged calls: the owner lays out new elements). The mouse
    // state (lChordMode, fLeftDown) is kept. Errors of the board build reach the caller.
    void NewField(int32_t Rows, int32_t Cols, int32_t Bombs);

    // The reports of a tile element. Reports for ids the board does not hold are ignored.
    void MouseDown(int16_t TileID, int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t TileID, int16_t Button, int16_t Shift, float X, float Y);

    // DoHint false flashes, DoHint nonzero uncovers the first covered, unflagged, bomb-free
    // tile with no neighbouring bomb, or failing that the first covered, unflagged, bomb-free
    // tile; nothing if there is none.
    void Hint(int16_t DoHint);
    // The tile the hint would choose now, or 0.
    int16_t HintTile() const;

    // Picture shown on a tile, 0 for an id the board does not hold.
    int16_t ShownPicture(int32_t TileID) const;
    bool HoldsTile(int32_t TileID) const { return TileID >= 1 && TileID <= m_board.Count(); }

    int32_t TilesFlagged() const { return m_TilesFlagged; }
    int32_t TilesQuestioned() const { return m_TilesQuestioned; }
    int32_t TilesExposed() const { return m_TilesExposed; }
    // The chord mode as its number (surface::ChordMode).
    int32_t lChordMode() const { return static_cast<int32_t>(m_chordMode); }
    int16_t fLeftDown() const { return m_fLeftDown; }
    // Bomb-free tiles that are still covered (or flagged): 0 means solved.
    int32_t SafeTilesLeft() const { return m_safeLeft; }

private:
    // One release in progress: the tile, the report it came with, and where the walk over its
    // neighbour links stands (a chord releases every neighbour, a flood the safe covered ones).
    struct Frame {
        enum class Walk : uint8_t { None, Chord, Flood };
        int16_t TileID;
        int16_t Button;
        int16_t Shift;
        float X;
        float Y;
        Walk walk = Walk::None;
        uint8_t nextLink = 0;
        cCell::Links links{};  // the tile's neighbour links, read once when its walk starts
    };

    void Show(int16_t TileID, int16_t Picture);
    void PressedLook(int16_t TileID);
    void CoveredLook(int16_t TileID);
    void Release(int16_t TileID, int16_t Button, int16_t Shift, float X, float Y);
    // The part of a release before its neighbour walk, and the part after it.
    void BeginRelease(size_t frame);
    // The steps of BeginRelease.
    void EndChordPressedLooks(int16_t TileID);
    void MatchChord(size_t frame);
    void Uncover(size_t frame);
    void CycleMark(int16_t TileID);
    void EndRelease(size_t frame);
    // A release from code: Button 1, Shift 0, at (0, 0), started on top of the work list.
    void InternalRelease(int16_t TileID);
    // The flood from an empty tile: frame `index` walks its eight links, in the order N, NE, E,
    // SE, S, SW, W, NW, applying OpenSafeTile to each (Release takes one step at a time).
    void OpenNeighbours(size_t frame);
    // Uncovers one tile by an internal release if it is neither uncovered nor a bomb; ids of 0
    // or less are ignored.
    void OpenSafeTile(int16_t TileID);
    // The last steps of every release, also for one dropped because a new field was built.
    void EndMouseState(const Frame& frame);
    // Gives the neighbours of the held chord's tile, and that tile, their covered looks.
    void EndChordLooks();
    void Expose(cCell& cell);
    void SetFlagged(cCell& cell, int16_t fFlagged);
    void ShowBombs();
    void CheckSolved();
    // Lays the bombs out around TileID (logic fields), keeping every mark of the tiles.
    void LayOut(int16_t TileID);
    // The tile the hint lays a pending field out from: the covered, unmarked tile nearest the
    // centre (the lowest id among equals), or 0.
    int16_t LayoutHintTile() const;

    TileRulesOwner& m_owner;
    cGrid m_board;
    std::vector<int16_t> m_shown;  // index = tile id; index 0 unused
    std::vector<Frame> m_work;     // releases in progress, innermost last
    uint64_t m_generation = 0;     // advanced by every NewField
    int32_t m_TilesFlagged = 0;
    int32_t m_TilesQuestioned = 0;
    int32_t m_TilesExposed = 0;
    int32_t m_safeLeft = 0;
    surface::ChordMode m_chordMode = surface::ChordMode::None;
    int16_t m_chordTile = 0;         // the tile of the last chord press
    uint64_t m_chordGeneration = 0;  // the field that chord was pressed on
    int16_t m_fLeftDown = 0;
    bool m_logicOption = false;
    bool m_layoutPending = false;
    bool m_logicField = false;
    bool m_uncovered = false;  // some tile of this field has been uncovered (or laid out from)
    std::optional<uint64_t> m_logicSeed;
};

}  // namespace playfield
