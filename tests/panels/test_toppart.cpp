// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "bitmaps.h"
#include "checked.h"
#include "counter.h"
#include "panel_test_support.h"
#include "picturearray.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>

using paneltest::Shown;

namespace {

// A strip shown on the offscreen screen, so that resizes reach it at once.
class TopPartTest : public ::testing::Test {
protected:
    void SetUp() override {
        top.resize(200, 37);
        top.show();
    }
    QPoint FaceCentre() const { return top.FaceGeometry().center(); }

    TopPart top;
};

TEST_F(TopPartTest, StartsWithTheSmileAndTheBombCounterRestoredTo10) {
    EXPECT_EQ(top.ShownFace(), 401);
    EXPECT_EQ(top.BombCount(), 10);
    EXPECT_EQ(Shown(*top.cntBombs()), "000");  // restored without redrawing
    EXPECT_EQ(top.TimerValue(), 0);
    EXPECT_FALSE(top.TimerEnabled());
    EXPECT_FALSE(top.ReverseTimer());
    EXPECT_EQ(top.FaceGeometry().size(), QSize(26, 26));
}

// A press and its release on the strip, by button and by where each happens: what the face
// shows while the button is held and after, and how many clicks the strip reports.
enum class At { Face, AboveTheFace, AwayFromTheFace };

struct FacePressCase {
    const char* name;
    int32_t faceBefore;
    Qt::MouseButton button;
    At press;
    At release;
    int32_t faceWhileHeld;
    int32_t faceAfter;
    int clicks;
};

class FacePress : public TopPartTest, public ::testing::WithParamInterface<FacePressCase> {
protected:
    QPoint Where(At at) const {
        switch (at) {
            case At::Face:
                return FaceCentre();
            case At::AboveTheFace:
                return QPoint(100, 2);
            case At::AwayFromTheFace:
                break;
        }
        return QPoint(190, 30);
    }
};

TEST_P(FacePress, ShowsThePressedFaceAndClicksOnlyForTheLeftButtonOnTheFace) {
    const FacePressCase& c = GetParam();
    top.setSmilyFace(c.faceBefore);
    QSignalSpy clicks(&top, &TopPart::Click);
    QTest::mousePress(&top, c.button, {}, Where(c.press));
    EXPECT_EQ(top.ShownFace(), c.faceWhileHeld);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(&top, c.button, {}, Where(c.release));
    EXPECT_EQ(top.ShownFace(), c.faceAfter);
    EXPECT_EQ(clicks.count(), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, FacePress,
    ::testing::Values(FacePressCase{"LeftOnTheFaceClicks", 401, Qt::LeftButton, At::Face, At::Face, 402, 401,
                                    1},
                      FacePressCase{"ReleasedAwayFromTheFaceIsNoClick", 401, Qt::LeftButton, At::Face,
                                    At::AwayFromTheFace, 402, 401, 0},
                      FacePressCase{"RightPressesTheFaceButDoesNotClick", 401, Qt::RightButton, At::Face,
                                    At::Face, 402, 401, 0},
                      FacePressCase{"MiddlePressesTheFaceButDoesNotClick", 401, Qt::MiddleButton, At::Face,
                                    At::Face, 402, 401, 0},
                      // The face shown before (the dead one after a loss) is not put back after a click.
                      FacePressCase{"AClickForgetsTheFaceShownBefore", 405, Qt::LeftButton, At::Face,
                                    At::Face, 402, 401, 1},
                      FacePressCase{"APressOutsideTheFaceLeavesItAlone", 401, Qt::LeftButton,
                                    At::AboveTheFace, At::AboveTheFace, 401, 401, 0},
                      FacePressCase{"APressOutsideTheFaceKeepsTheWonFace", 404, Qt::LeftButton,
                                    At::AboveTheFace, At::AboveTheFace, 404, 404, 0}),
    [](const ::testing::TestParamInfo<FacePressCase>& info) { return std::string(info.param.name); });

struct LayoutCase {
    int width;
    int timerX;
    int faceX;
};

class TopPartLayout : public ::testing::TestWithParam<LayoutCase> {};

// The face position is worked out in twips and rounded to whole pixels, halves up: y 5.5 is 6.
TEST_P(TopPartLayout, PlacesTheTimerAndTheFaceForTheWidth) {
    TopPart top;
    top.show();
    top.resize(GetParam().width, 80);
    EXPECT_EQ(top.size(), QSize(GetParam().width, 37));
    EXPECT_EQ(top.cntBombs()->pos(), QPoint(6, 6));
    EXPECT_EQ(top.cntTimer()->pos(), QPoint(GetParam().timerX, 6));
    EXPECT_EQ(top.FaceGeometry(), QRect(GetParam().faceX, 6, 26, 26));
}

INSTANTIATE_TEST_SUITE_P(Widths, TopPartLayout,
                         ::testing::Values(LayoutCase{200, 153, 87}, LayoutCase{201, 154, 88},
                                           LayoutCase{134, 87, 54}, LayoutCase{150, 103, 62},
                                           LayoutCase{486, 439, 230}));

TEST_F(TopPartTest, CountersShowWhatIsSet) {
    top.setBombCount(-3);
    EXPECT_EQ(Shown(*top.cntBombs()), "-03");
    top.setTimerValue(41);
    top.IncrementTimer(1);
    EXPECT_EQ(Shown(*top.cntTimer()), "042");
    EXPECT_FALSE(top.TimerEnabled());
    top.StartTimer();
    top.IncrementTimer(1);
    EXPECT_EQ(top.TimerValue(), 43);
    EXPECT_TRUE(top.TimerEnabled());
}

TEST_F(TopPartTest, ValuesOutside16BitsAreRefusedAndTheCounterKept) {
    top.setBombCount(7);
    top.setTimerValue(8);
    EXPECT_THROW(top.setBombCount(32768), fuse::OverflowError);
    EXPECT_THROW(top.setTimerValue(-32769), fuse::OverflowError);
    EXPECT_EQ(top.BombCount(), 7);
    EXPECT_EQ(top.TimerValue(), 8);
}

TEST_F(TopPartTest, IncrementTimerNeverEndsARunAndHoldsAtTheLimit) {
    QSignalSpy events(&top, &TopPart::TimerEvent);
    top.setTimerValue(998);
    top.StartTimer();
    top.IncrementTimer(1);
    top.IncrementTimer(1);
    EXPECT_EQ(top.TimerValue(), 1000);
    EXPECT_EQ(Shown(*top.cntTimer()), "999");
    EXPECT_TRUE(top.TimerEnabled());
    EXPECT_EQ(events.count(), 0);

    top.setTimerValue(32767);
    EXPECT_NO_THROW(top.IncrementTimer(1));
    EXPECT_EQ(top.TimerValue(), 32767);
    top.setTimerValue(-32768);
    EXPECT_NO_THROW(top.IncrementTimer(-2147483647 - 1));
    EXPECT_EQ(top.TimerValue(), -32768);
}

TEST_F(TopPartTest, ResetWhileRunningCountsOnFromZero) {
    top.setTimerValue(15);
    top.StartTimer();
    top.ResetTimer();
    EXPECT_EQ(Shown(*top.cntTimer()), "000");
    top.cntTimer()->Timer1()->Fire();
    EXPECT_EQ(Shown(*top.cntTimer()), "001");
    top.PauseTimer();
    top.cntTimer()->Timer1()->Fire();
    EXPECT_EQ(top.TimerValue(), 1);
}

TEST_F(TopPartTest, ForwardsTheTimersEndOfRun) {
    QSignalSpy events(&top, &TopPart::TimerEvent);
    top.setTimerValue(998);
    top.StartTimer();
    top.cntTimer()->Timer1()->Fire();
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events.at(0).at(0).toInt(), 1);

    top.setReverseTimer(true);
    top.setTimerValue(1);
    top.StartTimer();
    top.cntTimer()->Timer1()->Fire();
    ASSERT_EQ(events.count(), 2);
    EXPECT_EQ(events.at(1).at(0).toInt(), 0);
}

TEST_F(TopPartTest, AnUnknownFaceIsAnErrorAndKeepsTheFace) {
    top.setSmilyFace(404);
    for (int32_t id : {0, 499, 30001}) {
        EXPECT_THROW(top.setSmilyFace(id), surface::UnknownPictureError) << id;
        EXPECT_EQ(top.ShownFace(), 404) << id;
    }
}

TEST_F(TopPartTest, PersistsOnlyReverseTimer) {
    surface::PropertyBag fresh;
    top.WriteProperties(fresh);
    EXPECT_TRUE(fresh.IsEmpty());

    top.setReverseTimer(true);
    top.setTimerValue(55);
    EXPECT_TRUE(top.IsPropertyChanged("ReverseTimer"));
    surface::PropertyBag bag;
    top.WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty("ReverseTimer", 0).toInt(), -1);  // a flag: -1 for true
    EXPECT_FALSE(bag.Contains("TimerValue"));

    TopPart restored;
    restored.ReadProperties(bag);
    EXPECT_TRUE(restored.ReverseTimer());
    EXPECT_EQ(restored.TimerValue(), 0);
}

TEST_F(TopPartTest, FaceAndCountersAreNamedForAssistiveTools) {
    const QWidget* face = nullptr;
    for (const QWidget* child : top.findChildren<QWidget*>())
        if (child->accessibleName() == "New game") face = child;
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->geometry(), top.FaceGeometry());
    EXPECT_EQ(face->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(face->accessibleDescription(), "Playing");
    top.setSmilyFace(404);
    EXPECT_EQ(face->accessibleDescription(), "Won");
    top.setSmilyFace(405);
    EXPECT_EQ(face->accessibleDescription(), "Lost");

    top.setBombCount(7);
    EXPECT_EQ(top.cntBombs()->accessibleName(), "Bombs left: 7");
    top.setTimerValue(42);
    EXPECT_EQ(top.cntTimer()->accessibleName(), "Time: 42 seconds");
}

// Hovering over the face or a counter shows what it is, as Qt asks the widget under the pointer.
TEST_F(TopPartTest, FaceAndCountersHaveTooltips) {
    struct Case {
        QPoint at;
        const char* tip;
    };
    for (const Case& c :
         {Case{FaceCentre(), "New game"}, Case{top.cntBombs()->geometry().center(), "Bombs left"},
          Case{top.cntTimer()->geometry().center(), "Time"}, Case{QPoint(60, 3), ""}}) {
        QToolTip::hideText();
        QWidget* under = top.childAt(c.at);
        QWidget* target = under ? under : &top;
        QHelpEvent help(QEvent::ToolTip, target->mapFrom(&top, c.at), top.mapToGlobal(c.at));
        QApplication::sendEvent(target, &help);
        if (*c.tip)
            EXPECT_EQ(QToolTip::text().toStdString(), c.tip) << c.at.x() << "," << c.at.y();
        else
            EXPECT_FALSE(help.isAccepted()) << "the strip between them has no tooltip";
    }
    QToolTip::hideText();
}

}  // namespace
