// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "random_play.h"

#include "cgrid.h"
#include "checked.h"
#include "counter.h"
#include "grid.h"
#include "mainpart.h"
#include "picturearray.h"
#include "pictureids.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <exception>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

namespace proof {

namespace {

namespace tile = artwork::tile;
namespace face = artwork::face;

std::string Describe(const Step& step) {
    std::ostringstream out;
    switch (step.kind) {
        case Kind::NewField:
            out << "field " << step.field.rows << ' ' << step.field.cols;
            for (int16_t id : step.field.bombs) out << ' ' << id;
            break;
        case Kind::Down:
            out << "down " << step.tile << ' ' << step.button << ' ' << step.shift;
            break;
        case Kind::Up:
            out << "up " << step.tile << ' ' << step.button << ' ' << step.shift;
            break;
        case Kind::Click:
            out << "click " << step.tile;
            break;
        case Kind::Hint:
            out << "hint " << (step.doHint ? 1 : 0);
            break;
        case Kind::Face:
            out << "face";
            break;
        case Kind::Tick:
            out << "tick 1";
            break;
        case Kind::DisabledPress:
            out << "# a real left press and release on tile " << step.tile << " of the disabled field";
            break;
    }
    return out.str();
}

// Everything a press on a disabled field must leave as it is.
struct Snapshot {
    std::vector<int> pictures;
    int32_t flagged, questioned, bombsShown, timer, face;
    bool timerOn, enabled;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(MainPart& panel) {
    Snapshot s;
    const Grid& grid = *panel.Grid1();
    for (int id = 1; id <= grid.Board().Count(); ++id) s.pictures.push_back(grid.ShownPicture(id));
    s.flagged = grid.TilesFlagged();
    s.questioned = grid.TilesQuestioned();
    s.bombsShown = panel.TopPart1()->BombCount();
    s.timer = panel.TopPart1()->TimerValue();
    s.face = panel.TopPart1()->ShownFace();
    s.timerOn = panel.TopPart1()->TimerEnabled();
    s.enabled = grid.Enabled();
    return s;
}

}  // namespace

std::string ToScenario(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& step : steps) text += Describe(step) + "\n";
    return text + "show\n";
}

// Listens to the playfield's events, after the panel has acted on them, and checks what must
// hold at the moment each is raised.
class Harness::Watcher {
public:
    explicit Watcher(Harness& harness) : m_harness(harness) {
        Grid* grid = harness.m_panel->Grid1();
        QObject::connect(grid, &Grid::GridEvent, &m_context,
                         [this](int32_t TileID, int32_t GridEvents) { OnGridEvent(TileID, GridEvents); });
        QObject::connect(grid, &Grid::MouseDown, &m_context, [this](int32_t, int16_t, int16_t, float, float) {
            if (m_harness.m_panel->Grid1()->Enabled()) {
                m_harness.m_pressed = true;
                if (!m_harness.m_panel->TopPart1()->TimerEnabled())
                    Fail("a press on the field left the timer off");
            }
        });
    }

private:
    void Fail(const std::string& message) {
        if (m_harness.m_eventError.empty()) m_harness.m_eventError = message;
    }

    bool AllSafeUncovered() const {
        for (const cCell& cell : m_harness.m_panel->Grid1()->Board())
            if (!fuse::IsSet(cell.Bomb()) && (!fuse::IsSet(cell.Exposed()) || fuse::IsSet(cell.Flagged())))
                return false;
        return true;
    }

    void OnGridEvent(int32_t TileID, int32_t GridEvents) {
        Harness& h = m_harness;
        const Grid& grid = *h.m_panel->Grid1();
        switch (GridEvents) {
            case 0:
                h.m_lost = false;
                h.m_wins = 0;
                h.m_pressed = false;
                h.m_placed = 0;
                h.m_turned = 0;
                h.m_pressedNow.clear();
                h.m_mayStayPressed.clear();
                h.m_pressCutShort = false;
                h.m_counts.clear();
                if (TileID != 0) Fail("code 0 with a tile");
                break;
            case 1:
                if (grid.Enabled()) Fail("code 1 raised while the field is still enabled");
                if (h.m_wins > 0) Fail("a loss after the win");
                if (!fuse::IsSet(grid.Board().Item(static_cast<int16_t>(TileID)).Bomb()))
                    Fail("code 1 for a tile without a bomb");
                if (h.m_panel->TopPart1()->ShownFace() != face::kLost) Fail("no dead face on the loss");
                h.m_lost = true;
                break;
            case 2:
                ++h.m_placed;
                break;
            case 3:
                ++h.m_turned;
                break;
            case 4:
                break;
            case 6:
                if (grid.Enabled()) Fail("code 6 raised while the field is still enabled");
                if (h.m_lost) Fail("code 6 after a loss");
                if (h.m_wins > 0) Fail("code 6 raised twice for one field");
                if (!AllSafeUncovered()) Fail("code 6 while a bomb-free tile is still covered");
                if (TileID != 0) Fail("code 6 with a tile");
                if (h.m_panel->TopPart1()->ShownFace() != face::kWon) Fail("no sunglasses on the win");
                if (h.m_panel->TopPart1()->TimerEnabled()) Fail("the timer runs on after the win");
                ++h.m_wins;
                break;
            default:
                Fail("unknown GridEvent code " + std::to_string(GridEvents));
        }
        const int16_t shown = h.m_panel->TopPart1()->BombCount();
        if (shown != fuse::Saturate16(static_cast<long long>(grid.Bombs()) - grid.TilesFlagged()))
            Fail("bomb counter " + std::to_string(shown) + " is not Bombs - TilesFlagged at code " +
                 std::to_string(GridEvents));
    }

    Harness& m_harness;
    QObject m_context;
};

Harness::Harness() : m_panel(std::make_unique<MainPart>()) {
    m_panel->InitProperties();
    m_panel->show();
    m_watcher = std::make_unique<Watcher>(*this);
}

Harness::~Harness() = default;

bool Harness::FieldEnabled() const { return m_panel->Grid1()->Enabled(); }

void Harness::Apply(const Step& step) {
    Grid& grid = *m_panel->Grid1();
    switch (step.kind) {
        case Kind::NewField:
            grid.setFixedBombs(step.field.bombs);
            m_panel->BuildGrid(step.field.rows, step.field.cols, static_cast<int>(step.field.bombs.size()));
            break;
        case Kind::Down:
            if (grid.Enabled()) grid.imgCell_MouseDown(step.tile, step.button, step.shift, 0, 0);
            break;
        case Kind::Up:
            if (grid.Enabled()) grid.imgCell_MouseUp(step.tile, step.button, step.shift, 0, 0);
            break;
        case Kind::Click:
            if (grid.Enabled()) grid.imgCell_Click(step.tile);
            break;
        case Kind::Hint:
            m_panel->Hint(step.doHint ? fuse::kTrue : fuse::kFalse);
            break;
        case Kind::Face: {
            TopPart& top = *m_panel->TopPart1();
            top.imgSmily_MouseDown(1, 0, 0, 0);
            top.imgSmily_MouseUp(1, 0, 0, 0);
            top.imgSmily_Click();
            break;
        }
        case Kind::Tick:
            m_panel->TopPart1()->cntTimer()->Timer1()->Fire();
            break;
        case Kind::DisabledPress: {
            if (grid.Enabled()) break;
            const Snapshot before = Take(*m_panel);
            const QPoint at = grid.mapTo(m_panel.get(), grid.Elements().Geometry(step.tile).center());
            QTest::mousePress(m_panel->windowHandle(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(m_panel->windowHandle(), Qt::LeftButton, {}, at);
            QTest::mousePress(m_panel->windowHandle(), Qt::RightButton, {}, at);
            QTest::mouseRelease(m_panel->windowHandle(), Qt::RightButton, {}, at);
            if (!(Take(*m_panel) == before) && m_eventError.empty())
                m_eventError = "a press on the disabled field changed the game";
            break;
        }
    }
}

std::optional<std::string> Harness::Run(const Step& step) {
    const Grid& grid = *m_panel->Grid1();
    const bool delivered = grid.Enabled() && step.tile >= 1 && step.tile <= grid.Board().Count();
    try {
        Apply(step);
    } catch (const std::exception& error) {
        return std::string("uncaught error: ") + error.what();
    } catch (...) {
        return std::string("uncaught error of unknown type");
    }
    if (!m_eventError.empty()) return m_eventError;
    if (step.kind == Kind::NewField) {
        const Grid& grid = *m_panel->Grid1();
        const int rows = std::max(step.field.rows, 8), cols = std::max(step.field.cols, 8);
        if (grid.Rows() != rows || grid.Cols() != cols || grid.Bombs() != int(step.field.bombs.size()))
            return std::string("the new field does not have the size asked for");
        if (m_panel->width() != 16 * cols + 18 || m_panel->height() != 16 * rows + 61)
            return std::string("the panel does not fit the new field");
        if (m_panel->TopPart1()->TimerValue() != 0 || m_panel->TopPart1()->TimerEnabled())
            return std::string("a new field did not reset the timer");
    }
    if (step.kind == Kind::Down) {
        if (delivered) {
            if (!m_held.empty()) m_pressCutShort = true;
            m_pressedNow.insert(step.tile);
            for (int16_t link : m_panel->Grid1()->Board().Item(static_cast<int16_t>(step.tile)).Neighbours())
                if (link != 0) m_pressedNow.insert(link);
        }
        m_held.insert(step.button);
    }
    if (step.kind == Kind::Up) {
        if (!delivered) m_pressCutShort = true;
        if (m_held.erase(step.button) && m_held.empty()) {
            if (m_pressCutShort) m_mayStayPressed.insert(m_pressedNow.begin(), m_pressedNow.end());
            m_pressedNow.clear();
            m_pressCutShort = false;
        }
    }
    if (step.kind == Kind::Hint && step.doHint && !m_held.empty()) m_pressCutShort = true;
    return Check();
}

// The board's count of bombs around a tile, asked once a field: the bombs stay where they are
// until the next field is built.
int Harness::BombCount(const cGrid& board, int16_t TileID) {
    const size_t size = static_cast<size_t>(board.Count()) + 1;
    if (m_counts.size() != size) m_counts.assign(size, -1);
    int8_t& count = m_counts[static_cast<size_t>(TileID)];
    if (count < 0) count = static_cast<int8_t>(board.BombCount(TileID));
    return count;
}

// What one tile shows against what it holds. The text of a failure is built only on a failure:
// this runs for every tile after every step.
std::optional<std::string> Harness::CheckTile(const Grid& grid, const cCell& cell, bool on) {
    const bool bomb = fuse::IsSet(cell.Bomb()), exposed = fuse::IsSet(cell.Exposed());
    const bool flag = fuse::IsSet(cell.Flagged()), question = fuse::IsSet(cell.Questioned());
    const int shown = grid.ShownPicture(cell.ID());
    const auto at = [&cell] { return " at tile " + std::to_string(cell.ID()); };
    if (flag && question) return "a tile both flagged and question-marked" + at();
    if (exposed && (flag || question)) return "an uncovered tile keeps a mark" + at();
    if (exposed) {
        if (bomb) {
            if (on) return "a bomb is uncovered while the game is on" + at();
            if (shown != tile::kExploded) return "an uncovered bomb shows " + std::to_string(shown) + at();
        } else {
            const int count = BombCount(grid.Board(), cell.ID());
            const int want = count == 0 ? tile::kOpen : tile::kNumberBase + count;
            if (shown != want)
                return "an uncovered tile shows " + std::to_string(shown) + " instead of " +
                       std::to_string(want) + at();
        }
        return std::nullopt;
    }
    if (!m_held.empty()) return std::nullopt;  // pressed looks come and go while a button is held
    std::array<int, 4> allowed{};
    std::size_t allowedCount = 0;
    const auto allow = [&](int picture) { allowed[allowedCount++] = picture; };
    if (m_lost) {
        if (bomb) {
            allow(flag ? tile::kFlag : tile::kBomb);
        } else if (flag) {
            return "a wrong flag survived the loss" + at();
        } else if (question) {
            allow(tile::kQuestion);
        } else {
            allow(tile::kCovered);
            allow(tile::kWrongFlag);
        }
    } else {
        allow(flag ? tile::kFlag : question ? tile::kQuestion : tile::kCovered);
    }
    const bool mayLookPressed = (!m_pressedNow.empty() && m_pressedNow.count(cell.ID())) ||
                                (!m_mayStayPressed.empty() && m_mayStayPressed.count(cell.ID()));
    if (mayLookPressed && !flag) {
        allow(tile::kOpen);
        if (question) allow(tile::kPressedQuestion);
    }
    const auto end = allowed.begin() + static_cast<std::ptrdiff_t>(allowedCount);
    if (std::find(allowed.begin(), end, shown) == end)
        return "a covered tile shows " + std::to_string(shown) + at();
    return std::nullopt;
}

std::optional<std::string> Harness::Check() {
    const Grid& grid = *m_panel->Grid1();
    const cGrid& board = grid.Board();
    const TopPart& top = *m_panel->TopPart1();
    const bool on = !m_lost && m_wins == 0;

    if (grid.Enabled() != on)
        return std::string(on ? "the field is disabled while the game is on"
                              : "the field is enabled after the end");
    if (top.BombCount() != fuse::Saturate16(static_cast<long long>(grid.Bombs()) - grid.TilesFlagged()))
        return "bomb counter " + std::to_string(top.BombCount()) + " is not Bombs - TilesFlagged";
    if (on && grid.TilesFlagged() != m_placed - m_turned)
        return "TilesFlagged " + std::to_string(grid.TilesFlagged()) +
               " is not flags placed minus flags turned (" + std::to_string(m_placed - m_turned) + ")";

    int32_t flagged = 0, questioned = 0, coveredSafe = 0;
    for (const cCell& cell : board) {
        const bool bomb = fuse::IsSet(cell.Bomb()), exposed = fuse::IsSet(cell.Exposed());
        const bool flag = fuse::IsSet(cell.Flagged()), question = fuse::IsSet(cell.Questioned());
        flagged += flag;
        questioned += question;
        if (!bomb && (!exposed || flag)) ++coveredSafe;
        if (auto failure = CheckTile(grid, cell, on)) return failure;
    }
    if (on && flagged != grid.TilesFlagged())
        return std::to_string(flagged) + " flags on the field but TilesFlagged is " +
               std::to_string(grid.TilesFlagged());
    if (questioned != grid.TilesQuestioned())
        return std::to_string(questioned) + " question marks on the field but TilesQuestioned is " +
               std::to_string(grid.TilesQuestioned());
    if (!m_lost && coveredSafe == 0 && m_wins != 1)
        return std::string("the field is solved but code 6 was not raised");
    if (m_lost && m_wins != 0) return std::string("a lost field was reported as won");

    if (top.TimerEnabled() && !(on && m_pressed)) return std::string("the timer runs outside the game");
    if (on && m_pressed && top.TimerValue() < 999 && !top.TimerEnabled())
        return std::string("the timer stopped while the game is on");
    if (!m_pressed && top.TimerEnabled()) return std::string("the timer runs before the first press");
    if (m_lost && top.ShownFace() != face::kLost)
        return std::string("the dead face went away after the loss");
    if (m_wins > 0 && top.ShownFace() != face::kWon)
        return std::string("the sunglasses went away after the win");
    return std::nullopt;
}

// --- the random player ---------------------------------------------------------------------

namespace {

Step S(Kind kind, int tile = 0, int16_t button = 0, int16_t shift = 0, bool doHint = false) {
    Step step;
    step.kind = kind;
    step.tile = tile;
    step.button = button;
    step.shift = shift;
    step.doHint = doHint;
    return step;
}

Step NewFieldStep(const Field& field) {
    Step step = S(Kind::NewField);
    step.field = field;
    return step;
}

class Player {
public:
    Player(uint64_t seed, Harness& harness, std::vector<Step>& steps, Totals& totals)
        : m_random(seed), m_harness(harness), m_steps(steps), m_totals(totals) {}

    // Runs one step; false once an invariant is broken.
    bool Do(const Step& step) {
        m_steps.push_back(step);
        ++m_totals.steps;
        if (auto failure = m_harness.Run(step)) {
            m_failure = failure;
            return false;
        }
        if (step.kind == Kind::Down) {
            if (m_held.empty()) m_captured = step.tile;
            m_held.insert(step.button);
        }
        if (step.kind == Kind::Up) m_held.erase(step.button);
        if (step.kind == Kind::NewField || step.kind == Kind::Face) ++m_totals.games;
        if (step.kind == Kind::Hint && !step.doHint) ++m_totals.flashes;
        return true;
    }

    std::optional<std::string> Failure() const { return m_failure; }

    Field NewFieldShape() {
        Field field;
        const int kind = Pick(100);
        if (kind < 80) {
            field.rows = 8 + Pick(17);
            field.cols = 8 + Pick(23);
        } else if (kind < 92) {
            static const int levels[3][2] = {{8, 8}, {16, 16}, {16, 30}};
            const int level = Pick(3);
            field.rows = levels[level][0];
            field.cols = levels[level][1];
        } else if (kind < 96) {
            field.rows = 2 + Pick(8);  // below the least size: the playfield raises it to 8
            field.cols = 2 + Pick(8);
        } else {
            field.rows = 40 + Pick(142);
            field.cols = 40 + Pick(142);
        }
        const int rows = std::max(field.rows, 8), cols = std::max(field.cols, 8);
        const int cells = rows * cols;
        int bombs;
        const int density = Pick(100);
        if (density < 8)
            bombs = 1;
        else if (density < 12)
            bombs = cells - 1;
        else if (density < 16)
            bombs = std::max(1, cells - 1 - Pick(4));
        else if (density < 24)
            bombs = 1 + Pick(4);
        else
            bombs = std::max(1, static_cast<int>(cells * (0.02 + 0.28 * Uniform())));
        std::vector<int16_t> ids(static_cast<size_t>(cells));
        std::iota(ids.begin(), ids.end(), int16_t{1});
        std::shuffle(ids.begin(), ids.end(), m_random);
        ids.resize(static_cast<size_t>(bombs));
        field.bombs = ids;
        m_totals.largest = std::max<int64_t>(m_totals.largest, cells);
        return field;
    }

    // One game on a field of this shape, until it ends and a few steps after, or until the
    // budget runs out. False once an invariant is broken.
    bool Play(const Field& field, int budget) {
        if (!Do(NewFieldStep(field))) return false;
        int afterEnd = 0;
        for (int n = 0; n < budget; ++n) {
            if (!m_harness.FieldEnabled() && ++afterEnd > 6 + Pick(6)) break;
            if (!Move()) return false;
            if (m_harness.Lost()) m_lostSeen = true;
            if (m_harness.Won()) m_wonSeen = true;
        }
        if (m_lostSeen) ++m_totals.losses;
        if (m_wonSeen) ++m_totals.wins;
        m_lostSeen = m_wonSeen = false;
        return ReleaseAll();
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(m_random); }
    bool Chance(double p) { return Uniform() < p; }

    const cGrid& Board() { return m_harness.Panel().Grid1()->Board(); }
    int Tiles() { return Board().Count(); }

    // A tile chosen by what lies under it: the player sometimes knows where the bombs are, so
    // that games are won as well as lost.
    int TileWhere(bool (*wanted)(const cCell&, const cGrid&)) {
        std::vector<int> ids;
        for (const cCell& cell : Board())
            if (wanted(cell, Board())) ids.push_back(cell.ID());
        if (ids.empty()) return 1 + Pick(Tiles());
        return ids[static_cast<size_t>(Pick(static_cast<int>(ids.size())))];
    }
    static bool SafeCovered(const cCell& c, const cGrid&) {
        return !fuse::IsSet(c.Bomb()) && !fuse::IsSet(c.Exposed()) && !fuse::IsSet(c.Flagged());
    }
    static bool BombUnflagged(const cCell& c, const cGrid&) {
        return fuse::IsSet(c.Bomb()) && !fuse::IsSet(c.Flagged());
    }
    static bool OpenNumber(const cCell& c, const cGrid& b) {
        return fuse::IsSet(c.Exposed()) && !fuse::IsSet(c.Bomb()) && b.BombCount(c.ID()) > 0;
    }

    int16_t RandomShift() { return Chance(0.8) ? 0 : static_cast<int16_t>(Pick(8)); }

    bool ReleaseAll() {
        while (!m_held.empty()) {
            const int16_t button = *m_held.begin();
            if (!Do(S(Kind::Up, m_captured, button, RandomShift()))) return false;
        }
        return true;
    }

    bool ClickTile(int tile, int16_t button, int16_t shift) {
        return Do(S(Kind::Down, tile, button, shift)) && Do(S(Kind::Up, tile, button, shift)) &&
               (button != 1 || !Chance(0.5) || Do(S(Kind::Click, tile, 0, 0)));
    }

    // Two-button chords in the orders a player uses, and Shift with the left button.
    bool Chord(int tile) {
        switch (Pick(5)) {
            case 0:
                return Do(S(Kind::Down, tile, 1, 0)) && Do(S(Kind::Down, tile, 2, 0)) &&
                       Do(S(Kind::Up, tile, 2, 0)) && Do(S(Kind::Up, tile, 1, 0));
            case 1:
                return Do(S(Kind::Down, tile, 1, 0)) && Do(S(Kind::Down, tile, 2, 0)) &&
                       Do(S(Kind::Up, tile, 1, 0)) && Do(S(Kind::Up, tile, 2, 0));
            case 2:
                return ClickTile(tile, 1, 1);
            case 3:  // right first, then left: no chord
                return Do(S(Kind::Down, tile, 2, 0)) && Do(S(Kind::Down, tile, 1, 0)) &&
                       Do(S(Kind::Up, tile, 1, 0)) && Do(S(Kind::Up, tile, 2, 0));
            default:  // the right button chords twice while the left is held
                return Do(S(Kind::Down, tile, 1, 0)) && Do(S(Kind::Down, tile, 2, 0)) &&
                       Do(S(Kind::Up, tile, 2, 0)) && Do(S(Kind::Down, tile, 2, 0)) &&
                       Do(S(Kind::Up, tile, 2, 0)) && Do(S(Kind::Up, tile, 1, 0));
        }
    }

    bool Move() {
        if (!m_held.empty()) {  // buttons are held: the reports go to the tile that took the press
            const int roll = Pick(100);
            if (roll < 65) {
                auto it = m_held.begin();
                std::advance(it, Pick(static_cast<int>(m_held.size())));
                return Do(S(Kind::Up, m_captured, *it, RandomShift()));
            }
            if (roll < 85) {
                static const int16_t buttons[3] = {1, 2, 4};
                return Do(S(Kind::Down, m_captured, buttons[Pick(3)], RandomShift()));
            }
            if (roll < 95) return Do(S(Kind::Tick));
            if (roll < 98) return Do(S(Kind::Hint, 0, 0, 0, true));
            Field fresh = NewFieldShape();  // F2 while a button is held on the field
            if (fresh.rows * fresh.cols > 2000) fresh = {8, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
            return Do(NewFieldStep(fresh));
        }
        if (!m_harness.FieldEnabled() && Chance(0.3)) return Do(S(Kind::DisabledPress, 1 + Pick(Tiles())));
        const int roll = Pick(1000);
        if (roll < 330) return ClickTile(TileWhere(SafeCovered), 1, RandomShift());
        if (roll < 420) return ClickTile(1 + Pick(Tiles()), 1, RandomShift());
        if (roll < 540)
            return ClickTile(Chance(0.75) ? TileWhere(BombUnflagged) : 1 + Pick(Tiles()), 2, RandomShift());
        if (roll < 700) return Chord(TileWhere(OpenNumber));
        if (roll < 730) return ClickTile(1 + Pick(Tiles()), 4, RandomShift());
        if (roll < 800) {  // a press of any button that stays held for the next moves
            static const int16_t buttons[3] = {1, 2, 4};
            return Do(S(Kind::Down, 1 + Pick(Tiles()), buttons[Pick(3)], RandomShift()));
        }
        if (roll < 840) return Do(S(Kind::Hint, 0, 0, 0, true));
        if (roll < 841) {  // the flash sleeps 200 ms: one move in ten thousand
            if (Pick(10) == 0) return Do(S(Kind::Hint, 0, 0, 0));
            return Do(S(Kind::Tick));
        }
        if (roll < 960) return Do(S(Kind::Tick));
        if (roll < 975) return Do(S(Kind::Face));
        return Do(S(Kind::Click, 1 + Pick(Tiles())));
    }

    std::mt19937_64 m_random;
    Harness& m_harness;
    std::vector<Step>& m_steps;
    Totals& m_totals;
    std::optional<std::string> m_failure;
    std::set<int16_t> m_held;
    int m_captured = 1;
    bool m_lostSeen = false, m_wonSeen = false;
};

}  // namespace

SessionResult RunSession(uint64_t seed, int64_t maxSteps, Totals& totals) {
    SessionResult result;
    Harness harness;
    Player player(seed, harness, result.steps, totals);
    ++totals.sessions;
    const int64_t start = totals.steps;
    const int fields = 1 + static_cast<int>(seed % 4);
    for (int i = 0; i < fields && totals.steps - start < maxSteps; ++i) {
        const Field field = player.NewFieldShape();
        const bool large = field.rows * field.cols > 1000;
        const int budget =
            static_cast<int>(std::min<int64_t>(large ? 40 : 600, maxSteps - (totals.steps - start)));
        if (!player.Play(field, std::max(budget, 1))) {
            result.failure = player.Failure();
            return result;
        }
    }
    return result;
}

std::optional<std::string> Replay(const std::vector<Step>& steps) {
    Harness harness;
    for (const Step& step : steps)
        if (auto failure = harness.Run(step)) return failure;
    return std::nullopt;
}

std::string FinalRows(const std::vector<Step>& steps) {
    Harness harness;
    for (const Step& step : steps) harness.Run(step);
    const Grid& grid = *harness.Panel().Grid1();
    std::string rows;
    for (int row = 1; row <= grid.Board().Rows(); ++row) {
        rows += "row";
        for (int col = 1; col <= grid.Board().Cols(); ++col) {
            // Appended piece by piece: `" " + std::to_string(...)` builds a temporary per tile,
            // and GCC 12 at -O3 reports a false -Wrestrict overlap inside that concatenation.
            rows += ' ';
            rows += std::to_string(grid.ShownPicture((row - 1) * grid.Board().Cols() + col));
        }
        rows += "\n";
    }
    return rows;
}

std::vector<Step> Shrink(std::vector<Step> steps, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The first step builds the field and stays; chunks of the rest are removed while the list
    // still fails, halving the chunk size down to single steps.
    for (size_t chunk = std::max<size_t>(1, steps.size() / 2);; chunk /= 2) {
        size_t at = 1;
        while (at < steps.size()) {
            if (std::chrono::steady_clock::now() > deadline) return steps;
            std::vector<Step> candidate(steps.begin(), steps.begin() + static_cast<long>(at));
            const size_t end = std::min(steps.size(), at + chunk);
            candidate.insert(candidate.end(), steps.begin() + static_cast<long>(end), steps.end());
            if (Replay(candidate))
                steps = std::move(candidate);  // the same place now holds the next chunk
            else
                at += chunk;
        }
        if (chunk == 1) break;
    }
    return steps;
}

}  // namespace proof
