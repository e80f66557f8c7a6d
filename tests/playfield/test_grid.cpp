// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The playfield control as a widget: size and layout, field building, persistence, its frame,
// mouse input through the window system, repainting, a very large field, and the keyboard.
#include "grid.h"

#include "bitmaps.h"
#include "cgrid.h"
#include "checked.h"
#include "layouttable.h"
#include "picturearray.h"
#include "screen.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A field of the given size with bombs on exactly these tiles.
std::unique_ptr<Grid> MakeGrid(int32_t rows, int32_t cols, std::vector<int16_t> bombs) {
    auto grid = std::make_unique<Grid>();
    grid->InitProperties();
    grid->setRows(rows);
    grid->setCols(cols);
    grid->setFixedBombs(std::move(bombs));
    grid->DrawGrid();
    return grid;
}

QPoint TileCentre(const Grid& grid, int id) { return grid.Elements().Geometry(id).center(); }

// Records the control's signals, with the pointer shape at the moment each is raised.
struct Signals {
    explicit Signals(Grid& grid) {
        auto pointer = [] { return " pointer " + std::to_string(surface::MousePointer()); };
        QObject::connect(&grid, &Grid::GridEvent, &grid, [this, pointer](int32_t tile, int32_t code) {
            log.push_back("GridEvent " + std::to_string(tile) + " " + std::to_string(code) + pointer());
        });
        QObject::connect(&grid, &Grid::Resize, &grid,
                         [this, pointer] { log.push_back("Resize" + pointer()); });
        QObject::connect(
            &grid, &Grid::MouseDown, &grid, [this](int32_t tile, int16_t b, int16_t s, float x, float y) {
                log.push_back("MouseDown " + std::to_string(tile) + " " + std::to_string(b) + " " +
                              std::to_string(s) + " at " + std::to_string(static_cast<int>(x)) + "," +
                              std::to_string(static_cast<int>(y)));
            });
        QObject::connect(&grid, &Grid::MouseUp, &grid,
                         [this](int32_t tile, int16_t b, int16_t s, float, float) {
                             log.push_back("MouseUp " + std::to_string(tile) + " " + std::to_string(b) + " " +
                                           std::to_string(s));
                         });
        QObject::connect(&grid, &Grid::Click, &grid, [this] { log.push_back("Click"); });
    }
    std::vector<std::string> log;
};

// Gathers the region of every paint event of the object it filters.
struct PaintRecorder : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

}  // namespace

TEST(Grid, RowsAndColsKeepAtLeastEightAndBombsAreStoredAsGiven) {
    Grid grid;
    grid.InitProperties();
    grid.ClearChangedProperties();
    struct Case {
        int32_t given;
        int32_t kept;
    };
    for (const Case c : {Case{5, 8}, Case{7, 8}, Case{8, 8}, Case{9, 9}, Case{-3, 8}, Case{24, 24}}) {
        grid.setRows(c.given);
        grid.setCols(c.given);
        EXPECT_EQ(grid.Rows(), c.kept) << c.given;
        EXPECT_EQ(grid.Cols(), c.kept) << c.given;
        EXPECT_EQ(grid.size(), QSize(16 * c.kept + 6, 16 * c.kept + 6)) << c.given;
    }
    for (int32_t bombs : {0, -5, 1, 5000}) {
        grid.setBombs(bombs);
        EXPECT_EQ(grid.Bombs(), bombs);
    }
    EXPECT_TRUE(grid.IsPropertyChanged("Rows"));
    EXPECT_TRUE(grid.IsPropertyChanged("Cols"));
    EXPECT_TRUE(grid.IsPropertyChanged("Bombs"));
}

TEST(Grid, DrawGridLaysOutCoveredTilesInAThreePixelMargin) {
    Grid grid;
    Signals spy(grid);
    grid.InitProperties();
    EXPECT_EQ(spy.log, (std::vector<std::string>{"Resize pointer 11", "GridEvent 0 0 pointer 11"}));
    EXPECT_EQ(surface::MousePointer(), surface::kDefaultPointer);

    EXPECT_EQ(grid.size(), QSize(134, 134));
    const surface::PictureArray& tiles = grid.Elements();
    EXPECT_EQ(tiles.UBound(), 64);
    EXPECT_EQ(tiles.Geometry(0), QRect(-17, -17, 16, 16));
    EXPECT_FALSE(tiles.Visible(0));
    EXPECT_EQ(tiles.Geometry(1), QRect(3, 3, 16, 16));
    EXPECT_EQ(tiles.Geometry(10), QRect(19, 19, 16, 16));
    EXPECT_EQ(tiles.Geometry(64), QRect(115, 115, 16, 16));
    for (int id = 1; id <= 64; ++id) {
        EXPECT_TRUE(tiles.Visible(id)) << id;
        EXPECT_EQ(tiles.Picture(id), 201) << id;
    }
    EXPECT_EQ(grid.Bombs(), 10);
    EXPECT_EQ(grid.TilesFlagged(), 0);
    EXPECT_EQ(grid.TilesQuestioned(), 0);
    EXPECT_EQ(grid.TilesExposed(), 0);
    EXPECT_TRUE(grid.Enabled());
    EXPECT_EQ(grid.accessibleName(), "Playing field");
    EXPECT_EQ(grid.accessibleDescription(), "8 by 8 tiles, 10 bombs");
}

TEST(Grid, ANewFieldReplacesEveryTileAndEnablesTheControl) {
    auto grid = MakeGrid(16, 30, {1, 2, 3});
    EXPECT_EQ(grid->size(), QSize(486, 262));
    EXPECT_EQ(grid->Elements().UBound(), 480);
    EXPECT_EQ(grid->Elements().Geometry(480), QRect(467, 243, 16, 16));

    grid->setEnabled(false);
    grid->setRows(8);
    grid->setCols(8);
    grid->DrawGrid();
    EXPECT_TRUE(grid->Enabled());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(grid->Elements().UBound(), 64);
    for (int id = 65; id <= 480; ++id) ASSERT_FALSE(grid->Elements().Exists(id)) << id;
}

// The board keeps the count inside 1 .. tiles - 1; the control takes over what it placed.
// The enabled state is the widget's own however it is set, through a plain QWidget pointer too: the
// change is marked and assistive tools hear of the game's end and of the next game.
TEST(Grid, EnabledThroughAnyPointerIsMarkedAndDescribed) {
    auto grid = MakeGrid(8, 8, {1});
    grid->ClearChangedProperties();
    QWidget* widget = grid.get();
    widget->setEnabled(false);
    EXPECT_FALSE(grid->Enabled());
    EXPECT_TRUE(grid->IsPropertyChanged("Enabled"));
    EXPECT_EQ(grid->accessibleDescription(), QStringLiteral("8 by 8 tiles, 1 bomb, game over"));
    widget->setEnabled(true);
    EXPECT_EQ(grid->accessibleDescription(), QStringLiteral("8 by 8 tiles, 1 bomb"));
}

TEST(Grid, BombsBecomeTheCountTheBoardPlaced) {
    struct Case {
        int32_t asked;
        int32_t placed;
    };
    for (const Case c : {Case{0, 1}, Case{-7, 1}, Case{10, 10}, Case{64, 63}, Case{1000, 63}}) {
        Grid grid;
        grid.InitProperties();
        grid.setBombs(c.asked);
        grid.DrawGrid();
        EXPECT_EQ(grid.Bombs(), c.placed) << c.asked;
        EXPECT_EQ(grid.Board().Bombs(), c.placed) << c.asked;
        EXPECT_EQ(grid.accessibleDescription(),
                  QString(c.placed == 1 ? "8 by 8 tiles, 1 bomb" : "8 by 8 tiles, %1 bombs").arg(c.placed));
    }
}

TEST(Grid, ColsWidenTheControlAtOnceButTheTilesWaitForDrawGrid) {
    Grid grid;
    grid.InitProperties();
    grid.setCols(30);
    EXPECT_EQ(grid.width(), 486);
    EXPECT_EQ(grid.height(), 134);
    EXPECT_EQ(grid.Elements().UBound(), 64);
    EXPECT_EQ(grid.Elements().Geometry(64), QRect(115, 115, 16, 16));
}

TEST(Grid, AnyOtherResizeIsUndone) {
    QWidget parent;
    auto* grid = new Grid(&parent);
    grid->InitProperties();
    parent.show();
    grid->resize(50, 50);
    EXPECT_EQ(grid->size(), QSize(134, 134));
    grid->setGeometry(10, 20, 300, 7);
    EXPECT_EQ(grid->geometry(), QRect(10, 20, 134, 134));  // moved, not stretched
    grid->setRows(9);
    EXPECT_EQ(grid->size(), QSize(134, 150));
}

TEST(Grid, SavedLayoutRestoresSizeAndEnabledStateWithoutMarkingIt) {
    surface::PropertyBag saved;
    saved.WriteProperty("Rows", 16, 8);
    saved.WriteProperty("Cols", 30, 8);
    saved.WriteProperty("Bombs", 99, 10);
    saved.WriteProperty("Enabled", false, true);

    Grid grid;
    grid.ReadProperties(saved);
    EXPECT_EQ(grid.Rows(), 16);
    EXPECT_EQ(grid.Cols(), 30);
    EXPECT_EQ(grid.Bombs(), 99);
    EXPECT_EQ(grid.Elements().UBound(), 480);
    EXPECT_FALSE(grid.Enabled());
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_TRUE(grid.IsPropertyChanged("Rows"));

    surface::PropertyBag written;
    grid.WriteProperties(written);
    EXPECT_EQ(written.ReadProperty("Rows", 0).toInt(), 16);
    EXPECT_EQ(written.ReadProperty("Cols", 0).toInt(), 30);
    EXPECT_EQ(written.ReadProperty("Bombs", 0).toInt(), 99);
    EXPECT_EQ(written.ReadProperty("Enabled", true).toBool(), false);

    // Defaults are not stored, and an empty layout gives the defaults.
    Grid fresh;
    fresh.ReadProperties(surface::PropertyBag{});
    EXPECT_EQ(fresh.Rows(), 8);
    EXPECT_EQ(fresh.Bombs(), 10);
    EXPECT_TRUE(fresh.Enabled());
    surface::PropertyBag none;
    fresh.WriteProperties(none);
    EXPECT_TRUE(none.IsEmpty());
}

// A sunken frame of three rings, dark grey top and left, white bottom and right, with the tiles
// inside it; painting twice gives the same picture.
TEST(Grid, PaintsASunkenFrameAroundTheTiles) {
    Grid grid;
    grid.InitProperties();
    QImage image(grid.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    grid.render(&image);
    const QRgb dark = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    const std::vector<Pixel> expected = {
        {0, 0, dark},      {133, 0, dark},    {133, 1, white},   {0, 133, dark},    {1, 133, white},
        {1, 1, dark},      {132, 1, dark},    {132, 2, white},   {1, 132, dark},    {2, 132, white},
        {2, 2, dark},      {131, 2, dark},    {131, 3, white},   {2, 131, dark},    {3, 131, white},
        {132, 131, white}, {133, 131, white}, {131, 133, white}, {133, 133, white}, {66, 0, dark},
        {0, 66, dark},     {66, 133, white},  {133, 66, white},  {66, 2, dark},     {131, 66, white},
    };
    for (const Pixel& p : expected)
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << "pixel " << p.x << "," << p.y;

    const QImage covered = surface::LoadBitmap(201).toImage().convertToFormat(QImage::Format_RGB32);
    for (int id : {1, 64}) {
        const QRect r = grid.Elements().Geometry(id);
        EXPECT_EQ(image.copy(r), covered) << "tile " << id;
    }

    QImage again(grid.size(), QImage::Format_RGB32);
    again.fill(Qt::red);
    grid.render(&again);
    EXPECT_EQ(again, image);
}

// Presses and releases reach the tile under the pointer through the window system, a release
// goes to the tile that took the press, and a disabled field takes no input at all.
TEST(Grid, MouseInputGoesToTheTileUnderThePointerOnlyWhileEnabled) {
    auto grid = MakeGrid(8, 8, {11, 64});
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    Signals spy(*grid);

    const QPoint inTile3 = grid->Elements().Geometry(3).topLeft() + QPoint(5, 7);
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, inTile3);
    EXPECT_EQ(grid->ShownPicture(3), 202);
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, inTile3);
    EXPECT_EQ(spy.log, (std::vector<std::string>{"MouseDown 3 1 0 at 5,7", "MouseUp 3 1 0", "Click"}));
    EXPECT_EQ(grid->ShownPicture(3), 301);

    // Right button on tile 63, released over tile 62: the release is still tile 63's.
    spy.log.clear();
    QTest::mousePress(grid.get(), Qt::RightButton, Qt::NoModifier, TileCentre(*grid, 63));
    QTest::mouseRelease(grid.get(), Qt::RightButton, Qt::NoModifier, TileCentre(*grid, 62));
    EXPECT_EQ(grid->ShownPicture(63), 205);
    EXPECT_EQ(spy.log.back(), "MouseUp 63 2 0");

    grid->setEnabled(false);
    spy.log.clear();
    QTest::mouseClick(grid.get(), Qt::RightButton, Qt::NoModifier, TileCentre(*grid, 63));
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, TileCentre(*grid, 64));
    EXPECT_TRUE(spy.log.empty());
    EXPECT_EQ(grid->ShownPicture(63), 205);
    EXPECT_EQ(grid->ShownPicture(64), 201);
    EXPECT_EQ(grid->accessibleDescription(), "8 by 8 tiles, 2 bombs, game over");
}

// Changing one tile repaints that tile only.
TEST(Grid, RepaintsOnlyTheTilesThatChange) {
    auto grid = MakeGrid(8, 8, {64});
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    QApplication::processEvents();

    PaintRecorder recorder;
    grid->installEventFilter(&recorder);

    grid->imgCell_MouseUp(10, 2, 0, 0, 0);  // a flag on tile 10
    QApplication::processEvents();
    EXPECT_EQ(recorder.painted, QRegion(grid->Elements().Geometry(10)));

    recorder.painted = QRegion();
    // Shift+left on tile 1: the pressed look on it and its neighbours 2 and 9; the flagged
    // tile 10 keeps its look and is not repainted.
    grid->imgCell_MouseDown(1, 1, 1, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(recorder.painted, QRegion(3, 3, 32, 16) + QRegion(3, 19, 16, 16));
}

// The flash is drawn: the open look is painted under the busy pointer before the pause, and the
// covered look comes back after it.
TEST(Grid, TheHintsFlashIsPaintedBeforeTheTileIsCoveredAgain) {
    auto grid = MakeGrid(8, 8, {64});
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    QApplication::processEvents();

    struct PaintRecorder : QObject {
        explicit PaintRecorder(Grid& g) : grid(g) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint &&
                static_cast<QPaintEvent*>(event)->region().intersects(grid.Elements().Geometry(1)))
                seen.push_back(std::to_string(grid.Elements().Picture(1)) + " pointer " +
                               std::to_string(surface::MousePointer()));
            return false;
        }
        Grid& grid;
        std::vector<std::string> seen;
    } recorder(*grid);
    grid->installEventFilter(&recorder);

    grid->Hint(fuse::kFalse);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"202 pointer 11"}));
    EXPECT_EQ(grid->ShownPicture(1), 201);
    EXPECT_EQ(grid->Elements().Picture(1), 201);
    EXPECT_EQ(surface::MousePointer(), surface::kDefaultPointer);
}

// An almost empty field of 181 x 181 tiles opens from one click: every bomb-free tile is
// uncovered, one MouseUp per tile with the clicked tile's last, the win is raised once, and
// the call stack stays flat throughout (a recursive flood would nest 32 758 releases deep).
TEST(Grid, AVeryLargeFieldOpensFromOneClickOnAFlatStack) {
    auto grid = MakeGrid(181, 181, {1, 2, 182});
    ASSERT_EQ(grid->Board().Count(), 32761);
    EXPECT_EQ(grid->Elements().Geometry(32761), QRect(2883, 2883, 16, 16));

    int mouseUps = 0;
    int wins = 0;
    int32_t last = 0;
    uintptr_t lowest = UINTPTR_MAX;
    uintptr_t highest = 0;
    QObject::connect(grid.get(), &Grid::MouseUp, grid.get(),
                     [&](int32_t tile, int16_t, int16_t, float, float) {
                         volatile char probe = 0;
                         const auto here = reinterpret_cast<uintptr_t>(&probe);
                         lowest = std::min(lowest, here);
                         highest = std::max(highest, here);
                         ++mouseUps;
                         last = tile;
                     });
    QObject::connect(grid.get(), &Grid::GridEvent, grid.get(), [&](int32_t tile, int32_t code) {
        if (tile == 0 && code == 6) ++wins;
    });

    grid->imgCell_MouseDown(32761, 1, 0, 0, 0);
    grid->imgCell_MouseUp(32761, 1, 0, 0, 0);

    EXPECT_EQ(mouseUps, 32758);
    EXPECT_EQ(last, 32761);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(grid->Enabled());
    EXPECT_LT(highest - lowest, 64u * 1024u);
    int covered = 0;
    for (const cCell& cell : grid->Board()) covered += fuse::IsSet(cell.Exposed()) ? 0 : 1;
    EXPECT_EQ(covered, 3);
    EXPECT_EQ(grid->ShownPicture(183), 303);
}

// A new field of the same size starts every tile afresh, and a press begun on the old field
// does not carry over to the new one.
TEST(Grid, ANewFieldOfTheSameSizeStartsAfreshAndForgetsAPress) {
    auto grid = MakeGrid(8, 8, {64});
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    QTest::mouseClick(grid.get(), Qt::RightButton, Qt::NoModifier, TileCentre(*grid, 5));
    ASSERT_EQ(grid->ShownPicture(5), 205);
    Signals spy(*grid);
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, TileCentre(*grid, 3));
    grid->DrawGrid();
    spy.log.clear();
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, TileCentre(*grid, 3));
    EXPECT_TRUE(spy.log.empty());
    for (int id = 1; id <= 64; ++id) {
        EXPECT_EQ(grid->Elements().Picture(id), 201) << id;
        EXPECT_EQ(grid->Elements().ElementAt(TileCentre(*grid, id)), id) << id;
    }
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, TileCentre(*grid, 1));
    EXPECT_EQ(grid->ShownPicture(1), 202);
    EXPECT_EQ(grid->Elements().Picture(1), 202);
}

// The saved layout's table is what the field stores and restores: each key, its default; the
// flag is stored as 0 for false.
TEST(Grid, SavedLayoutTableRoundTrips) {
    using Case = testing_support::LayoutCase<Grid>;
    testing_support::ExpectLayoutRoundTrips<Grid>(
        Grid::kSavedLayout,
        {Case{"Rows", [](Grid& g) { g.setRows(9); }, [](const Grid& g) { return g.Rows(); }, 9, QVariant(9)},
         Case{"Cols", [](Grid& g) { g.setCols(12); }, [](const Grid& g) { return g.Cols(); }, 12,
              QVariant(12)},
         Case{"Bombs", [](Grid& g) { g.setBombs(11); }, [](const Grid& g) { return g.Bombs(); }, 11,
              QVariant(11)},
         Case{"Enabled", [](Grid& g) { g.setEnabled(false); },
              [](const Grid& g) { return testing_support::LayoutFlag(g.Enabled()); }, 0,
              surface::PropertyBag::FlagValue(false)}});
}

namespace {

// A key event as the window system delivers it to the focused field; returns whether the field
// took it (a key it leaves goes on to the window).
bool SendKey(Grid& grid, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false) {
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&grid, &event);
    return event.isAccepted();
}

bool TapKey(Grid& grid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const bool pressTaken = SendKey(grid, QEvent::KeyPress, key, modifiers);
    const bool releaseTaken = SendKey(grid, QEvent::KeyRelease, key, modifiers);
    return pressTaken || releaseTaken;
}

}  // namespace

// Each key that stands for a mouse button gives exactly that button's press and release on the
// cursor tile, with Shift as the mouse reports it; the press alone shows the pressed look. Keys
// that are not the field's (the window's shortcuts among them) are left to the window.
TEST(GridKeys, EachButtonKeyIsThatButtonsPressAndReleaseOnTheCursorTile) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        int pressedLook;  // tile 28's picture while the key is held, 0 if not the field's key
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 202, {"MouseDown 28 1 0 at 8,8", "MouseUp 28 1 0"}},
        {"Return", Qt::Key_Return, Qt::NoModifier, 202, {"MouseDown 28 1 0 at 8,8", "MouseUp 28 1 0"}},
        {"keypad Enter",
         Qt::Key_Enter,
         Qt::KeypadModifier,
         202,
         {"MouseDown 28 1 0 at 8,8", "MouseUp 28 1 0"}},
        {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier, 202, {"MouseDown 28 1 1 at 8,8", "MouseUp 28 1 1"}},
        {"F",
         Qt::Key_F,
         Qt::NoModifier,
         201,
         {"MouseDown 28 2 0 at 8,8", "GridEvent 28 2 pointer 0", "MouseUp 28 2 0"}},
        {"Menu",
         Qt::Key_Menu,
         Qt::NoModifier,
         201,
         {"MouseDown 28 2 0 at 8,8", "GridEvent 28 2 pointer 0", "MouseUp 28 2 0"}},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, 0, {}},
        {"Alt+F", Qt::Key_F, Qt::AltModifier, 0, {}},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0, {}},
        {"F2", Qt::Key_F2, Qt::NoModifier, 0, {}},
        {"Ctrl+H", Qt::Key_H, Qt::ControlModifier, 0, {}},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, 0, {}},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto grid = MakeGrid(8, 8, {19});  // tile 28, the cursor's, shows 1
        Signals spy(*grid);
        const bool taken = SendKey(*grid, QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(taken, c.pressedLook != 0);
        EXPECT_EQ(grid->ShownPicture(28), c.pressedLook != 0 ? c.pressedLook : 201);
        EXPECT_EQ(SendKey(*grid, QEvent::KeyRelease, c.key, c.modifiers), taken);
        EXPECT_EQ(spy.log, c.log);
        EXPECT_EQ(grid->CursorTile(), 28);
        EXPECT_EQ(grid->CursorShown(), taken);
    }
}

// Auto-repeat adds nothing, a second key for a button already held is no second press, a held
// key's release goes to the tile that took its press, a new field forgets held keys, and a field
// losing the focus lets its held keys go.
TEST(GridKeys, HeldKeysActLikeHeldButtons) {
    auto grid = MakeGrid(8, 8, {19});
    Signals spy(*grid);
    SendKey(*grid, QEvent::KeyPress, Qt::Key_F);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(SendKey(*grid, QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, true));
        EXPECT_TRUE(SendKey(*grid, QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, true));
    }
    SendKey(*grid, QEvent::KeyPress, Qt::Key_Menu);
    SendKey(*grid, QEvent::KeyRelease, Qt::Key_Menu);
    SendKey(*grid, QEvent::KeyRelease, Qt::Key_F);
    EXPECT_EQ(spy.log, (std::vector<std::string>{"MouseDown 28 2 0 at 8,8", "GridEvent 28 2 pointer 0",
                                                 "MouseUp 28 2 0"}));
    EXPECT_EQ(grid->ShownPicture(28), 205);  // one flag, not a question mark

    spy.log.clear();
    SendKey(*grid, QEvent::KeyPress, Qt::Key_Space);
    TapKey(*grid, Qt::Key_Left);
    SendKey(*grid, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(grid->CursorTile(), 27);
    EXPECT_EQ(spy.log, (std::vector<std::string>{"MouseDown 28 1 0 at 8,8", "MouseUp 28 1 0"}));

    spy.log.clear();
    SendKey(*grid, QEvent::KeyPress, Qt::Key_Return);
    grid->DrawGrid();
    SendKey(*grid, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(spy.log, (std::vector<std::string>{"MouseDown 27 1 0 at 8,8", "Resize pointer 11",
                                                 "GridEvent 0 0 pointer 11"}));

    spy.log.clear();
    SendKey(*grid, QEvent::KeyPress, Qt::Key_Space);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(grid.get(), &focusOut);
    SendKey(*grid, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(spy.log, (std::vector<std::string>{"MouseDown 28 1 0 at 8,8", "MouseUp 28 1 0"}));
}

// With the cursor hidden the field is exactly its old picture; once a key has moved it, a dotted
// rectangle of whole black and white pixels lies two pixels inside its tile and nothing else
// changes; a mouse press hides it again.
TEST(GridKeys, CursorIsDrawnOnlyAfterAKeyAndUntilTheNextMousePress) {
    auto grid = MakeGrid(8, 8, {64});
    auto render = [&grid] {
        QImage image(grid->size(), QImage::Format_RGB32);
        image.fill(Qt::red);
        grid->render(&image);
        return image;
    };
    const QImage plain = render();
    EXPECT_FALSE(grid->CursorShown());

    ASSERT_TRUE(TapKey(*grid, Qt::Key_Right));
    ASSERT_EQ(grid->CursorTile(), 29);
    const QImage withCursor = render();
    const QRect ring = grid->Elements().Geometry(29).adjusted(2, 2, -2, -2);
    int ringPixels = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const bool onRing = ring.contains(x, y) && (x == ring.left() || x == ring.right() ||
                                                        y == ring.top() || y == ring.bottom());
            const QRgb want = !onRing            ? plain.pixel(x, y)
                              : (x + y) % 2 == 0 ? qRgb(0, 0, 0)
                                                 : qRgb(255, 255, 255);
            ASSERT_EQ(withCursor.pixel(x, y), want) << "pixel " << x << "," << y;
            ringPixels += onRing;
        }
    }
    EXPECT_EQ(ringPixels, 4 * 11);

    // A middle-button press changes no tile, but it is a mouse press on one.
    grid->imgCell_MouseDown(30, 4, 0, 0, 0);
    grid->imgCell_MouseUp(30, 4, 0, 0, 0);
    EXPECT_EQ(grid->CursorTile(), 30);
    EXPECT_FALSE(grid->CursorShown());
    EXPECT_EQ(render(), plain);
}

// A flood changes thousands of tiles between two paints; whatever the field hands on to the window
// system then, every tile it opened is repainted. Tile 2399, between the two bombs, stays covered:
// the game goes on, and no repaint of the whole control comes with a win.
TEST(Grid, AFloodRepaintsEveryTileItOpens) {
    auto grid = MakeGrid(40, 60, {2398, 2400});
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    QApplication::processEvents();
    PaintRecorder recorder;
    grid->installEventFilter(&recorder);

    grid->imgCell_MouseDown(1, 1, 0, 0, 0);
    grid->imgCell_MouseUp(1, 1, 0, 0, 0);
    QApplication::processEvents();
    ASSERT_TRUE(grid->Enabled());
    int opened = 0;
    for (int id = 1; id <= 2400; ++id) {
        if (grid->ShownPicture(id) == 201) continue;
        ++opened;
        ASSERT_TRUE(recorder.painted.contains(grid->Elements().Geometry(id))) << id;
    }
    EXPECT_EQ(opened, 2397);
}
