// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "bitmaps.h"
#include "cgrid.h"
#include "checked.h"
#include "counter.h"
#include "grid.h"
#include "mainpart.h"
#include "panel_test_support.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

using paneltest::Shown;

namespace {

// The panel's events in the order it raised them, as text.
class EventLog {
public:
    explicit EventLog(MainPart& panel) {
        QObject::connect(&panel, &MainPart::Resize, [this] { lines.push_back("Resize"); });
        QObject::connect(&panel, &MainPart::TimerEvent,
                         [this](int32_t code) { lines.push_back("TimerEvent " + std::to_string(code)); });
        QObject::connect(&panel, &MainPart::GridEvent, [this](int32_t tile, int32_t code) {
            lines.push_back("GridEvent " + std::to_string(tile) + " " + std::to_string(code));
        });
    }
    std::vector<std::string> lines;
};

// An 8 x 8 field with its 10 bombs on the whole top row and the first two tiles of the second.
// Tiles 11 to 19 (but for the bombs) show numbers and open alone; a left click on any tile with
// no neighbouring bomb, such as 64, opens every safe tile at once and wins.
class GamePanel : public ::testing::Test {
protected:
    void SetUp() override {
        panel.show();
        std::vector<int16_t> bombs(10);
        std::iota(bombs.begin(), bombs.end(), int16_t{1});
        panel.Grid1()->setFixedBombs(bombs);
        panel.BuildGrid(8, 8, 10);
    }

    static QPoint TileCentre(int id) {
        const int row = (id - 1) / 8;
        const int col = (id - 1) % 8;
        return {3 + col * 16 + 8, 3 + row * 16 + 8};
    }
    void Press(int id, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(panel.Grid1(), button, {}, TileCentre(id));
    }
    void Release(int id, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(panel.Grid1(), button, {}, TileCentre(id));
    }
    void Left(int id) {
        Press(id);
        Release(id);
    }
    void Right(int id) {
        Press(id, Qt::RightButton);
        Release(id, Qt::RightButton);
    }
    void ClickFace() {
        QTest::mouseClick(panel.TopPart1(), Qt::LeftButton, {}, panel.TopPart1()->FaceGeometry().center());
    }
    void Tick() { panel.TopPart1()->cntTimer()->Timer1()->Fire(); }
    int Face() const { return panel.TopPart1()->ShownFace(); }
    std::string BombsShown() const { return Shown(*panel.TopPart1()->cntBombs()); }
    std::string TimerShown() const { return Shown(*panel.TopPart1()->cntTimer()); }

    MainPart panel;
};

struct SizeCase {
    QVariant rows, cols, bombs;
    QSize panel;
};

class PanelGeometry : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PanelGeometry, FitsTheFieldWithSixPixelMargins) {
    MainPart panel;
    panel.show();
    QSignalSpy resizes(&panel, &MainPart::Resize);
    panel.BuildGrid(GetParam().rows, GetParam().cols, GetParam().bombs);
    EXPECT_EQ(resizes.count(), 1);
    const QSize field = panel.Grid1()->size();
    EXPECT_EQ(panel.size(), GetParam().panel);
    EXPECT_EQ(panel.size(), field + QSize(12, 55));
    EXPECT_EQ(panel.TopPart1()->geometry(), QRect(6, 6, field.width(), 37));
    EXPECT_EQ(panel.Grid1()->pos(), QPoint(6, 49));
    EXPECT_EQ(panel.TopPart1()->cntTimer()->x(), field.width() - 47);

    panel.resize(600, 600);  // the panel cannot be stretched
    EXPECT_EQ(panel.size(), GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(Fields, PanelGeometry,
                         ::testing::Values(SizeCase{"9", "9", "10", QSize(162, 205)},
                                           SizeCase{8, 8, 10, QSize(146, 189)},
                                           SizeCase{16, 30, 99, QSize(498, 317)},
                                           SizeCase{" 24 ", 30.4, "1.5e2", QSize(498, 445)},
                                           SizeCase{3, 3, 1, QSize(146, 189)}));  // at least 8 x 8

TEST(MainPartStart, AFreshPanelFramesTheDefaultField) {
    MainPart panel;
    EXPECT_EQ(panel.size(), QSize(146, 189));
    EXPECT_EQ(panel.TopPart1()->BombCount(), 10);
    EXPECT_EQ(panel.TimerValue(), 0);
    EXPECT_EQ(panel.Rows(), 8);
    EXPECT_EQ(panel.Cols(), 8);
}

TEST_F(GamePanel, BuildGridWithoutArgumentsKeepsTheSizeAndStartsOver) {
    Right(60);
    Press(64, Qt::RightButton);  // a button still held on the field: face surprised, timer on
    EventLog log(panel);
    panel.BuildGrid();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Resize", "GridEvent 0 0"}));
    EXPECT_EQ(panel.Rows(), 8);
    EXPECT_EQ(panel.Cols(), 8);
    EXPECT_EQ(panel.Bombs(), 10);
    EXPECT_EQ(BombsShown(), "010");
    EXPECT_EQ(TimerShown(), "000");
    EXPECT_FALSE(panel.TimerEnabled());
    EXPECT_EQ(Face(), 401);
    EXPECT_EQ(panel.Grid1()->ShownPicture(60), 201);
    Release(64, Qt::RightButton);
}

TEST_F(GamePanel, AnArgumentThatIsNoNumberStopsTheBuildBeforeItIsApplied) {
    EventLog log(panel);
    EXPECT_THROW(panel.BuildGrid("12", "twelve", "20"), std::invalid_argument);
    EXPECT_EQ(panel.Rows(), 12);  // applied before the bad one
    EXPECT_EQ(panel.Cols(), 8);
    EXPECT_EQ(panel.Bombs(), 10);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(panel.Grid1()->Board().Count(), 64);  // no field was built

    EXPECT_THROW(panel.BuildGrid(QVariant(), "1e10"), fuse::OverflowError);
    EXPECT_EQ(panel.Cols(), 8);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GamePanel, TheTimerStartsAtThePressAndTheFaceFollowsTheButton) {
    Tick();
    EXPECT_EQ(TimerShown(), "000");  // off until the first press
    Press(17);
    EXPECT_EQ(Face(), 403);
    EXPECT_TRUE(panel.TimerEnabled());
    Tick();
    EXPECT_EQ(TimerShown(), "001");
    Release(17);
    EXPECT_EQ(Face(), 401);
    EXPECT_TRUE(panel.TimerEnabled());
    Right(59);  // a right press shows the surprised face too, then the smile
    EXPECT_EQ(Face(), 401);
    Tick();
    EXPECT_EQ(TimerShown(), "002");
}

TEST_F(GamePanel, BombCounterFollowsFlagsAndQuestionMarks) {
    for (int id : {57, 58, 59}) Right(id);
    EXPECT_EQ(BombsShown(), "007");
    Right(57);  // the flag becomes a question mark
    EXPECT_EQ(BombsShown(), "008");
    Right(57);  // the question mark goes
    EXPECT_EQ(BombsShown(), "008");
    for (int id = 41; id <= 50; ++id) Right(id);
    EXPECT_EQ(BombsShown(), "-02");  // 12 flags on 10 bombs
    EXPECT_EQ(panel.TopPart1()->BombCount(), -2);
}

TEST_F(GamePanel, EveryGridEventReachesTheOwnerAfterThePanelActed) {
    std::vector<std::string> seen;
    QObject::connect(&panel, &MainPart::GridEvent, [&](int32_t tile, int32_t code) {
        seen.push_back(std::to_string(tile) + " " + std::to_string(code) + " bombs " + BombsShown());
    });
    Right(60);
    Right(60);
    Right(60);
    EXPECT_EQ(seen, (std::vector<std::string>{"60 2 bombs 009", "60 3 bombs 010", "60 4 bombs 010"}));
}

TEST_F(GamePanel, UncoveringABombLosesAndDisablesTheField) {
    Press(1);
    Tick();
    Tick();
    EventLog log(panel);
    Release(1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"GridEvent 1 1"}));
    EXPECT_EQ(Face(), 405);
    EXPECT_FALSE(panel.TimerEnabled());
    EXPECT_EQ(TimerShown(), "002");
    EXPECT_FALSE(panel.Grid1()->Enabled());

    Left(64);  // the disabled field takes no input
    Tick();
    EXPECT_EQ(Face(), 405);
    EXPECT_FALSE(panel.TimerEnabled());
    EXPECT_EQ(panel.Grid1()->ShownPicture(64), 201);
}

TEST_F(GamePanel, SolvingTheFieldShowsSunglassesBeforeTheOwnerHearsOfIt) {
    Right(9);
    int faceAtWin = 0;
    bool timerAtWin = true;
    QObject::connect(&panel, &MainPart::GridEvent, [&](int32_t, int32_t code) {
        if (code != 6) return;
        faceAtWin = Face();
        timerAtWin = panel.TimerEnabled();
    });
    Press(64);
    Tick();
    Release(64);
    EXPECT_EQ(faceAtWin, 404);
    EXPECT_FALSE(timerAtWin);
    EXPECT_EQ(Face(), 404);  // the releases of the flood leave it
    EXPECT_EQ(panel.TimerValue(), 1);
    EXPECT_EQ(BombsShown(), "009");
    EXPECT_FALSE(panel.Grid1()->Enabled());
}

TEST_F(GamePanel, AHintCostsASecondWhetherOrNotTheTimerRuns) {
    panel.setTimerValue(10);
    panel.Hint(fuse::kFalse);
    EXPECT_EQ(TimerShown(), "011");
    EXPECT_FALSE(panel.TimerEnabled());
    EXPECT_EQ(panel.Grid1()->ShownPicture(64), 201);  // the flash is over

    Left(17);  // starts the timer from what it shows
    panel.Hint(fuse::kFalse);
    EXPECT_EQ(TimerShown(), "012");
    EXPECT_TRUE(panel.TimerEnabled());
}

TEST_F(GamePanel, AnUncoveringHintCanWinAndStillCosts) {
    EventLog log(panel);
    panel.Hint(fuse::kTrue);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"GridEvent 0 6"}));
    EXPECT_EQ(Face(), 404);
    EXPECT_EQ(TimerShown(), "001");
    EXPECT_FALSE(panel.TimerEnabled());
}

TEST_F(GamePanel, ClickingTheFaceMidGameStartsAFieldOfTheSameSize) {
    Right(60);
    Left(17);
    Tick();
    Tick();
    EventLog log(panel);
    ClickFace();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Resize", "GridEvent 0 0"}));
    EXPECT_EQ(BombsShown(), "010");
    EXPECT_EQ(TimerShown(), "000");
    EXPECT_FALSE(panel.TimerEnabled());
    EXPECT_EQ(Face(), 401);
    EXPECT_EQ(panel.Grid1()->ShownPicture(60), 201);
    EXPECT_EQ(panel.Grid1()->ShownPicture(17), 201);
    EXPECT_TRUE(panel.Grid1()->Enabled());
    EXPECT_EQ(panel.size(), QSize(146, 189));
}

TEST_F(GamePanel, ClickingTheFaceAfterALossPlaysAgain) {
    Left(1);
    ClickFace();
    EXPECT_EQ(Face(), 401);
    EXPECT_TRUE(panel.Grid1()->Enabled());
    Press(60);
    EXPECT_TRUE(panel.TimerEnabled());
    Release(60);
}

// The flash lets waiting timers run; a face click among them waits for the hint to finish, so
// the new game starts from 000 rather than being charged the hint's second.
TEST_F(GamePanel, AFaceClickDuringTheHintStartsItsGameAfterIt) {
    Right(60);
    panel.setTimerValue(5);
    EventLog log(panel);
    QTimer::singleShot(0, panel.TopPart1(), [&] {
        panel.TopPart1()->imgSmily_MouseDown(1, 0, 0, 0);
        panel.TopPart1()->imgSmily_MouseUp(1, 0, 0, 0);
        panel.TopPart1()->imgSmily_Click();
        log.lines.push_back("face clicked");
    });
    panel.Hint(fuse::kFalse);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"face clicked", "Resize", "GridEvent 0 0"}));
    EXPECT_EQ(TimerShown(), "000");
    EXPECT_EQ(BombsShown(), "010");
    EXPECT_EQ(panel.Grid1()->ShownPicture(60), 201);
}

TEST_F(GamePanel, TheTimerRunsOnPastItsEndWhenPressedAgain) {
    EventLog log(panel);
    panel.setTimerValue(998);
    Press(17);
    Tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"TimerEvent 1"}));
    EXPECT_FALSE(panel.TimerEnabled());
    Release(17);
    Press(18);  // the field is still in play: the timer starts again
    Tick();
    Release(18);
    panel.Hint(fuse::kFalse);
    EXPECT_EQ(panel.TimerValue(), 1001);
    EXPECT_EQ(TimerShown(), "999");
}

TEST(MainPartProperties, SaveAndRestoreTheTimer) {
    MainPart panel;
    surface::PropertyBag fresh;
    panel.WriteProperties(fresh);
    EXPECT_TRUE(fresh.IsEmpty());

    panel.setReverseTimer(true);
    panel.setTimerValue(12);
    panel.setTimerEnabled(true);
    panel.setSmilyFace(405);
    for (const char* key : {"ReverseTimer", "TimerValue", "TimerEnabled", "SmilyFace"})
        EXPECT_TRUE(panel.IsPropertyChanged(key)) << key;
    EXPECT_FALSE(panel.IsPropertyChanged("Rows"));
    surface::PropertyBag bag;
    panel.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("SmilyFace"));
    for (const char* flag : {"ReverseTimer", "TimerEnabled"})
        EXPECT_EQ(bag.ReadProperty(flag, 0).toInt(), -1) << flag;

    MainPart restored;
    restored.ReadProperties(bag);
    EXPECT_TRUE(restored.ReverseTimer());
    EXPECT_EQ(restored.TimerValue(), 12);
    EXPECT_TRUE(restored.TimerEnabled());
    EXPECT_TRUE(restored.TopPart1()->cntTimer()->Timer1()->Enabled());  // a stored true starts it
    EXPECT_EQ(restored.TopPart1()->ShownFace(), 401);
    restored.TopPart1()->cntTimer()->Timer1()->Fire();
    EXPECT_EQ(restored.TimerValue(), 11);
}

TEST(MainPartProperties, AStoredLayoutTheTimerCannotShowStillStarts) {
    MainPart panel;
    surface::PropertyBag bag;
    bag.WriteProperty("TimerValue", 1000000, 0);
    bag.WriteProperty("SmilyFace", 777, 401);
    EXPECT_NO_THROW(panel.ReadProperties(bag));
    EXPECT_EQ(panel.TimerValue(), 32767);
    EXPECT_EQ(panel.TopPart1()->ShownFace(), 401);

    bag.WriteProperty("SmilyFace", 101, 401);  // a picture, but no face
    panel.ReadProperties(bag);
    EXPECT_EQ(panel.TopPart1()->ShownFace(), 401);
    bag.WriteProperty("SmilyFace", 404, 401);
    panel.ReadProperties(bag);
    EXPECT_EQ(panel.TopPart1()->ShownFace(), 404);
}

TEST(MainPartProperties, FieldSizeForwardsWithoutBuilding) {
    MainPart panel;
    panel.show();
    QSignalSpy resizes(&panel, &MainPart::Resize);
    panel.setRows(5);
    panel.setCols(12);
    panel.setBombs(20);
    EXPECT_EQ(panel.Rows(), 8);
    EXPECT_EQ(panel.Cols(), 12);
    EXPECT_EQ(panel.Bombs(), 20);
    EXPECT_EQ(resizes.count(), 0);
    EXPECT_EQ(panel.Grid1()->Board().Cols(), 8);
}

}  // namespace
