// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The tile rules on their own, without the window system: they are checked against a plain
// recursive reading of the rules on random fields, and a few behaviours that a scenario cannot
// show (the flash, a field rebuilt in the middle of a release) are checked directly.
#include "rulesfixture.h"

#include "checked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using testing_support::Field;
using testing_support::Recorder;

namespace {

// The rules as a direct, recursive transcription: every release calls itself for the tiles it
// uncovers, and the solved test walks the whole board. Slow and deep, but obviously in order.
class RecursiveRules {
public:
    RecursiveRules(Recorder& owner, int rows, int cols, const std::vector<int16_t>& bombs) : m_owner(owner) {
        m_board.setFixedBombs(bombs);
        m_board.Initialize(rows, cols, static_cast<int32_t>(bombs.size()));
        m_shown.assign(static_cast<size_t>(m_board.Count()) + 1, 201);
    }

    void Down(int16_t id, int16_t button, int16_t shift) {
        if (chordMode != 0) {  // a press cancels the held chord, pressed on `last`
            for (int16_t n : m_board.Item(last).Neighbours())
                if (n) Covered(n);
            Covered(last);
        }
        last = id;
        chordMode = 0;
        if (button == 1 && shift == 0) leftDown = -1;
        cCell& cell = m_board.Item(id);
        if ((button == 2 && leftDown) || (button == 1 && shift == 1)) {
            chordMode = cell.Exposed() ? 2 : 1;
            for (int16_t n : cell.Neighbours())
                if (n) Pressed(n);
            Pressed(id);
        } else if (button == 1 && !cell.Exposed() && !cell.Flagged()) {
            Show(id, 202);
        }
        m_owner.RaiseMouseDown(id, button, shift, 0, 0);
    }

    void Up(int16_t id, int16_t button, int16_t shift) {
        cCell& cell = m_board.Item(id);
        if (chordMode != 0) {
            for (int16_t n : cell.Neighbours())
                if (n) Covered(n);
            if (chordMode == 1) Covered(id);
        }
        if (chordMode == 2) {
            int flags = 0;
            for (int16_t n : cell.Neighbours())
                if (n && m_board.Item(n).Flagged()) ++flags;
            if (flags == m_board.BombCount(id)) {
                chordMode = 0;
                ++chordsOpened;
                for (int16_t n : cell.Neighbours())
                    if (n) Up(n, 1, 0);
            }
        } else if (button == 2 && leftDown) {
        } else if (button == 1) {
            LeftUp(id, cell);
        } else if (button == 2 && !cell.Exposed()) {
            CycleMark(id, cell);
        }
        m_owner.RaiseMouseUp(id, button, shift, 0, 0);
        chordMode = 0;
        if (button == 1 && shift == 0) leftDown = 0;
    }

    // The left button released on a tile: uncovered unless flagged, a flood from a tile with no
    // bomb around, the loss on a bomb.
    void LeftUp(int16_t id, cCell& cell) {
        if (!cell.Flagged()) {
            cell.setExposed(-1);
            if (cell.Questioned()) {
                cell.setQuestioned(0);
                --questioned;
            }
            if (!cell.Bomb()) {
                const int n = m_board.BombCount(id);
                Show(id, n == 0 ? 202 : static_cast<int16_t>(300 + n));
                if (n == 0)
                    for (int16_t link : cell.Neighbours())
                        if (link > 0 && !m_board.Item(link).Exposed() && !m_board.Item(link).Bomb())
                            Up(link, 1, 0);
                Solved();
            } else {
                Show(id, 204);
                m_owner.SetPointer(11);
                for (cCell& c : m_board) {
                    if (c.Exposed()) continue;
                    if (c.Bomb() && !c.Flagged()) Show(c.ID(), 203);
                    if (c.Flagged() && !c.Bomb()) {
                        Show(c.ID(), 206);
                        c.setFlagged(0);
                    }
                }
                m_owner.SetEnabled(false);
                m_owner.SetPointer(0);
                m_owner.RaiseGridEvent(id, 1);
            }
        }
    }

    // The right button released on a covered tile: flag, question mark, covered.
    void CycleMark(int16_t id, cCell& cell) {
        if (cell.Questioned()) {
            --questioned;
            cell.setQuestioned(0);
            Show(id, 201);
            m_owner.RaiseGridEvent(id, 4);
        } else if (cell.Flagged()) {
            --flagged;
            cell.setFlagged(0);
            ++questioned;
            cell.setQuestioned(-1);
            Show(id, 207);
            m_owner.RaiseGridEvent(id, 3);
        } else {
            ++flagged;
            cell.setFlagged(-1);
            Show(id, 205);
            m_owner.RaiseGridEvent(id, 2);
        }
    }

    void Hint(bool uncover) {
        m_owner.SetPointer(11);
        int16_t found = 0;
        for (const cCell& c : m_board)
            if (!found && !c.Exposed() && !c.Bomb() && !c.Flagged() && m_board.BombCount(c.ID()) == 0)
                found = c.ID();
        for (const cCell& c : m_board)
            if (!found && !c.Exposed() && !c.Bomb() && !c.Flagged()) found = c.ID();
        if (found && uncover) Up(found, 1, 0);
        if (found && !uncover) {
            Show(found, 202);
            m_owner.Flash(found);
            Show(found, m_board.Item(found).Questioned() ? 207 : 201);
        }
        m_owner.SetPointer(0);
    }

    int16_t Shown(int id) const { return m_shown[static_cast<size_t>(id)]; }
    int SafeTilesLeft() const {
        int left = 0;
        for (const cCell& c : m_board) left += (c.Bomb() || (c.Exposed() && !c.Flagged())) ? 0 : 1;
        return left;
    }

    int32_t flagged = 0;
    int32_t questioned = 0;
    int32_t chordMode = 0;
    int16_t leftDown = 0;
    int chordsOpened = 0;
    int16_t last = 0;  // the tile of the last press

private:
    void Show(int16_t id, int16_t picture) {
        if (m_shown[static_cast<size_t>(id)] == picture) return;
        m_shown[static_cast<size_t>(id)] = picture;
        m_owner.PictureChanged(id, picture);
    }
    void Pressed(int16_t id) {
        const cCell& c = m_board.Item(id);
        if (!c.Exposed() && !c.Flagged()) Show(id, c.Questioned() ? 208 : 202);
    }
    void Covered(int16_t id) {
        const cCell& c = m_board.Item(id);
        if (!c.Exposed() && !c.Flagged()) Show(id, c.Questioned() ? 207 : 201);
    }
    void Solved() {
        if (!m_owner.IsEnabled()) return;
        for (const cCell& c : m_board)
            if (!c.Bomb() && !(c.Exposed() && !c.Flagged())) return;
        m_owner.SetEnabled(false);
        m_owner.RaiseGridEvent(0, 6);
    }

    Recorder& m_owner;
    cGrid m_board;
    std::vector<int16_t> m_shown;
};

}  // namespace

// Random play on small fields, with chords, marks and hints mixed in and input still arriving
// after a game has ended: every picture change, event, counter and mouse state must match the
// recursive reading, step by step.
TEST(TileRules, MatchesRecursiveReadingOnRandomFields) {
    int wins = 0;
    int losses = 0;
    int chords = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        const int rows = 2 + static_cast<int>(random() % 7);
        const int cols = 2 + static_cast<int>(random() % 7);
        const int cells = rows * cols;
        const int bombCount = 1 + static_cast<int>(random() % static_cast<uint32_t>(std::max(1, cells / 5)));
        std::vector<int16_t> ids(static_cast<size_t>(cells));
        for (int i = 0; i < cells; ++i) ids[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
        std::shuffle(ids.begin(), ids.end(), random);
        ids.resize(static_cast<size_t>(bombCount));

        Recorder mine;
        Recorder theirs;
        mine.logPictures = theirs.logPictures = true;
        playfield::TileRules rules(mine);
        rules.setFixedBombs(ids);
        rules.NewField(rows, cols, bombCount);
        RecursiveRules reference(theirs, rows, cols, ids);

        std::vector<int16_t> safe;
        for (int16_t t = 1; t <= cells; ++t)
            if (std::find(ids.begin(), ids.end(), t) == ids.end()) safe.push_back(t);
        auto pick = [&random](const std::vector<int16_t>& from) { return from[random() % from.size()]; };
        auto both = [&](bool down, int16_t id, int16_t button, int16_t shift) {
            if (down) {
                rules.MouseDown(id, button, shift, 0, 0);
                reference.Down(id, button, shift);
            } else {
                rules.MouseUp(id, button, shift, 0, 0);
                reference.Up(id, button, shift);
            }
        };

        for (int step = 0; step < 60; ++step) {
            const auto any = static_cast<int16_t>(1 + random() % static_cast<uint32_t>(cells));
            const uint32_t what = random() % 20;
            if (what < 6) {
                // Any report at all: any tile, button and shift keys.
                static constexpr int16_t kButtons[] = {1, 1, 2, 2, 4, 3};
                static constexpr int16_t kShifts[] = {0, 0, 0, 1, 2, 3};
                both(random() % 2 == 0, any, kButtons[random() % 6], kShifts[random() % 6]);
            } else if (what < 11) {
                both(true, pick(safe), 1, 0);
                both(false, reference.last, 1, 0);
            } else if (what < 14) {
                const int16_t bomb = pick(ids);  // flags that are mostly right, so that chords open
                both(true, bomb, 2, 0);
                both(false, bomb, 2, 0);
            } else if (what < 18) {
                // A chord: both buttons, released in either order, or Shift with the left.
                if (random() % 3 == 0) {
                    both(true, any, 1, 1);
                    both(false, any, 1, 1);
                } else {
                    both(true, any, 1, 0);
                    both(true, any, 2, 0);
                    const bool rightFirst = random() % 2 == 0;
                    both(false, any, rightFirst ? 2 : 1, 0);
                    both(false, any, rightFirst ? 1 : 2, 0);
                }
            } else {
                const bool uncover = what == 19;
                rules.Hint(uncover ? fuse::kTrue : fuse::kFalse);
                reference.Hint(uncover);
            }
            ASSERT_EQ(mine.log, theirs.log) << "seed " << seed << " step " << step;
            ASSERT_EQ(rules.TilesFlagged(), reference.flagged) << "seed " << seed;
            ASSERT_EQ(rules.TilesQuestioned(), reference.questioned) << "seed " << seed;
            ASSERT_EQ(rules.lChordMode(), reference.chordMode) << "seed " << seed;
            ASSERT_EQ(rules.fLeftDown(), reference.leftDown) << "seed " << seed;
            ASSERT_EQ(rules.SafeTilesLeft(), reference.SafeTilesLeft()) << "seed " << seed;
            for (int t = 1; t <= cells; ++t) ASSERT_EQ(rules.ShownPicture(t), reference.Shown(t));
        }
        EXPECT_EQ(rules.TilesExposed(), 0);
        for (const std::string& line : mine.log) {
            wins += line == "GridEvent 0 6" ? 1 : 0;
            losses += line.starts_with("GridEvent") && line.ends_with(" 1") ? 1 : 0;
        }
        chords += reference.chordsOpened;
    }
    // The random play must reach what it is meant to compare.
    EXPECT_GT(wins, 100);
    EXPECT_GT(losses, 100);
    EXPECT_GT(chords, 300);
}

// The flash shows the open look under the busy pointer, then the tile's resting look again.
TEST(TileRules, HintFlashesOpenLookThenRestingLook) {
    struct Case {
        const char* name;
        bool question;
        char after;
    };
    for (const Case& c : {Case{"covered", false, '#'}, Case{"question-marked", true, '?'}}) {
        Field f({"*.", ".."});  // every bomb-free tile touches the bomb: the second pass
        if (c.question) {
            f.Up(2, 2);
            f.Up(2, 2);  // flag, then question mark
        }
        f.owner.log.clear();
        char during = 0;
        f.owner.onFlash = [&](int16_t id) { during = testing_support::Glyph(f.rules.ShownPicture(id)); };
        f.rules.Hint(fuse::kFalse);
        EXPECT_EQ(during, '.') << c.name;
        EXPECT_EQ(f.owner.log, (std::vector<std::string>{"pointer 11", "flash 2 pointer 11", "pointer 0"}))
            << c.name;
        EXPECT_EQ(f.Shown()[0][1], c.after) << c.name;
        EXPECT_EQ(f.rules.TilesQuestioned(), c.question ? 1 : 0) << c.name;
    }
}

// A handler that throws out of the hint (from the flash, or from the news of the win the hint's
// release brings) still finds the default pointer back: the busy one never sticks.
TEST(TileRules, ThePointerComesBackWhenAHandlerThrowsOutOfTheHint) {
    struct Case {
        const char* name;
        int16_t doHint;
    };
    for (const Case& c : {Case{"flash", fuse::kFalse}, Case{"win", fuse::kTrue}}) {
        Field f({"*."});
        f.owner.onFlash = [](int16_t) { throw std::runtime_error("flash"); };
        f.owner.onGridEvent = [](int32_t code) {
            if (code == playfield::code::kSolved) throw std::runtime_error("win");
        };
        EXPECT_THROW(f.rules.Hint(c.doHint), std::runtime_error) << c.name;
        EXPECT_EQ(f.owner.pointer, 0) << c.name;
    }
}

// An owner that builds a new field while a flood is under way (say, from a MouseUp handler)
// ends that flood: nothing more of the old field is reported and the new field is untouched.
TEST(TileRules, NewFieldInsideAReleaseEndsIt) {
    Field f({"....", "....", "...*"});
    int mouseUps = 0;
    f.owner.onMouseUp = [&](int32_t) {
        if (++mouseUps == 2) {
            f.rules.setFixedBombs(std::vector<int16_t>{1});
            f.rules.NewField(3, 3, 1);
        }
    };
    f.owner.log.clear();
    EXPECT_NO_THROW(f.Up(1));
    EXPECT_EQ(mouseUps, 2);
    EXPECT_EQ(f.owner.log.size(), 2u);
    EXPECT_EQ(f.rules.SafeTilesLeft(), 8);
    for (int t = 1; t <= 9; ++t) EXPECT_EQ(f.rules.ShownPicture(t), 201);
    EXPECT_EQ(f.rules.lChordMode(), 0);

    // A new field built on the loss, before any MouseUp of that release: the left press still
    // ends, so a lone right press afterwards is no chord.
    Field g({"*.", ".."});
    g.owner.onGridEvent = [&](int32_t code) {
        if (code == playfield::code::kLost) g.rules.NewField(2, 2, 1);
    };
    g.Click(1);
    EXPECT_EQ(g.rules.fLeftDown(), 0);
}

// A press while a chord is held cancels the chord. On a field rebuilt since the chord was
// pressed (here a smaller one, which no longer holds the chord's tile), nothing is restored
// and nothing fails.
TEST(TileRules, PressAfterAChordOnARebuiltFieldRestoresNothing) {
    Field f({"....", "....", "...*"});
    f.Down(12);
    f.Down(12, 2);
    f.rules.setFixedBombs(std::vector<int16_t>{1});
    f.rules.NewField(2, 2, 1);
    f.owner.logPictures = true;
    f.owner.log.clear();
    EXPECT_NO_THROW(f.Down(4, 4));
    EXPECT_EQ(f.owner.log, (std::vector<std::string>{"MouseDown 4 4 0"}));
    EXPECT_EQ(f.rules.lChordMode(), 0);
}

// Reports for ids the board does not hold change nothing and raise nothing.
TEST(TileRules, IgnoresTilesOutsideTheBoard) {
    Field f({"*.", ".."});
    for (int16_t id : {int16_t{0}, int16_t{-1}, int16_t{5}, int16_t{32767}}) {
        f.Down(id);
        f.Up(id);
        f.Up(id, 2);
    }
    EXPECT_TRUE(f.owner.log.empty());
    EXPECT_EQ(f.rules.fLeftDown(), 0);
}
