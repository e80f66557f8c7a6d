// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "bitmaps.h"
#include "counter.h"
#include "layouttable.h"
#include "panel_test_support.h"
#include "ticktimer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using paneltest::Shown;

namespace {

struct DisplayCase {
    int16_t value;
    const char* shown;
};

class CounterDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(CounterDisplay, ShowsValueThroughThreePlaces) {
    Counter counter;
    counter.setValue(GetParam().value);
    EXPECT_EQ(Shown(counter), GetParam().shown);
    EXPECT_EQ(counter.Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CounterDisplay,
    ::testing::Values(DisplayCase{0, "000"}, DisplayCase{7, "007"}, DisplayCase{42, "042"},
                      DisplayCase{999, "999"}, DisplayCase{-1, "-01"}, DisplayCase{-5, "-05"},
                      DisplayCase{-99, "-99"}, DisplayCase{-100, "-00"}, DisplayCase{-123, "-23"},
                      DisplayCase{-150, "-50"}, DisplayCase{-199, "-99"},
                      // Past the ends the display holds at the limit.
                      DisplayCase{1000, "999"}, DisplayCase{1234, "999"}, DisplayCase{32767, "999"},
                      DisplayCase{-200, "-99"}, DisplayCase{-32768, "-99"}));

TEST(Counter, StartsAtZeroWithTheTickOff) {
    Counter counter;
    EXPECT_EQ(Shown(counter), "000");
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_FALSE(counter.TimerEnabled());
    EXPECT_FALSE(counter.ReverseTimer());
    EXPECT_FALSE(counter.Timer1()->Enabled());
    EXPECT_EQ(counter.Timer1()->Interval(), 1000);
}

TEST(Counter, KeepsItsSizeAndDigitPlaces) {
    Counter counter;
    counter.resize(100, 60);
    EXPECT_EQ(counter.size(), QSize(41, 25));
    counter.setValue(-150);
    counter.resize(10, 10);
    EXPECT_EQ(counter.size(), QSize(41, 25));
    const QImage image = paneltest::Render(counter);
    // Each place shows its whole picture at x 1, 14 and 27, y 1.
    const int left[3] = {1, 14, 27};
    for (int position = 0; position < 3; ++position) {
        const QImage picture = surface::LoadBitmap(counter.DigitPicture(position))
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(13, 23));
        EXPECT_EQ(image.copy(left[position], 1, 13, 23), picture) << position;
    }
}

struct TickCase {
    int16_t start;
    bool reverse;
    int ticks;
    int16_t end;
    bool stillOn;
    std::vector<int32_t> events;
};

class CounterTick : public ::testing::TestWithParam<TickCase> {};

// Every tick is delivered only while the tick source is on, as a real one would be.
TEST_P(CounterTick, CountsAndStopsOnlyAtExactEnds) {
    const TickCase& c = GetParam();
    Counter counter;
    counter.setValue(c.start);
    counter.setReverseTimer(c.reverse);
    counter.setTimerEnabled(true);
    std::vector<int32_t> events;
    QObject::connect(&counter, &Counter::TimerEvent, [&](int32_t code) {
        EXPECT_FALSE(counter.TimerEnabled()) << "the tick is off before the event";
        events.push_back(code);
    });
    for (int i = 0; i < c.ticks; ++i) counter.Timer1()->Fire();
    EXPECT_EQ(counter.Value(), c.end);
    EXPECT_EQ(counter.TimerEnabled(), c.stillOn);
    EXPECT_EQ(counter.Timer1()->Enabled(), c.stillOn);
    EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CounterTick,
    ::testing::Values(TickCase{998, false, 1, 999, false, {1}},  // reaches 999: off, event 1
                      TickCase{997, false, 5, 999, false, {1}},  // later ticks deliver nothing
                      TickCase{1, true, 1, 0, false, {0}},       // counting down reaches 0
                      TickCase{3, true, 9, 0, false, {0}}, TickCase{0, false, 3, 3, true, {}},
                      TickCase{0, true, 2, -2, true, {}},  // a down count from 0 runs on
                      TickCase{-5, true, 1, -6, true, {}},
                      TickCase{1000, false, 2, 1002, true, {}},    // an up count past 999 runs on
                      TickCase{32766, false, 3, 32767, true, {}},  // holds at the 16-bit limits
                      TickCase{-32767, true, 3, -32768, true, {}}));

TEST(Counter, SwitchingTheTickOffAndOnContinuesFromTheValue) {
    Counter counter;
    counter.setValue(5);
    counter.setTimerEnabled(true);
    counter.Timer1()->Fire();
    EXPECT_EQ(counter.Value(), 6);
    counter.setTimerEnabled(false);
    counter.Timer1()->Fire();
    EXPECT_EQ(counter.Value(), 6);
    counter.setTimerEnabled(true);
    counter.Timer1()->Fire();
    EXPECT_EQ(Shown(counter), "007");
}

TEST(Counter, ReverseTakesEffectAtTheNextTick) {
    Counter counter;
    counter.setValue(10);
    counter.setTimerEnabled(true);
    counter.Timer1()->Fire();
    counter.setReverseTimer(true);
    counter.Timer1()->Fire();
    counter.Timer1()->Fire();
    EXPECT_EQ(counter.Value(), 9);
}

TEST(Counter, RestoreCopiesWithoutRedrawingOrStartingTheTick) {
    Counter counter;
    surface::PropertyBag bag;
    bag.WriteProperty("Value", 10, 0);
    bag.WriteProperty("TimerEnabled", true, false);
    bag.WriteProperty("ReverseTimer", true, false);
    counter.ReadProperties(bag);
    EXPECT_EQ(counter.Value(), 10);
    EXPECT_EQ(Shown(counter), "000");
    EXPECT_TRUE(counter.TimerEnabled());
    EXPECT_TRUE(counter.ReverseTimer());
    EXPECT_FALSE(counter.Timer1()->Enabled());
    EXPECT_FALSE(counter.IsPropertyChanged("Value"));

    counter.Timer1()->Fire();  // the source is off: nothing happens
    EXPECT_EQ(counter.Value(), 10);
    counter.setTimerEnabled(true);
    counter.Timer1()->Fire();
    EXPECT_EQ(Shown(counter), "009");
}

TEST(Counter, RestoreHoldsAStoredValueOutside16Bits) {
    Counter counter;
    surface::PropertyBag bag;
    bag.WriteProperty("Value", 100000, 0);
    counter.ReadProperties(bag);
    EXPECT_EQ(counter.Value(), 32767);
}

TEST(Counter, SavesOnlyWhatDiffersFromTheDefaults) {
    Counter counter;
    surface::PropertyBag fresh;
    counter.WriteProperties(fresh);
    EXPECT_TRUE(fresh.IsEmpty());

    counter.setValue(-7);
    counter.setTimerEnabled(true);
    counter.setReverseTimer(true);
    EXPECT_TRUE(counter.IsPropertyChanged("Value"));
    EXPECT_TRUE(counter.IsPropertyChanged("TimerEnabled"));
    EXPECT_TRUE(counter.IsPropertyChanged("ReverseTimer"));
    surface::PropertyBag bag;
    counter.WriteProperties(bag);
    // Flags are stored as -1 for true, not as 1.
    EXPECT_EQ(bag.ReadProperty("TimerEnabled", 0).toInt(), -1);
    EXPECT_EQ(bag.ReadProperty("ReverseTimer", 0).toInt(), -1);
    Counter restored;
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.Value(), -7);
    EXPECT_TRUE(restored.TimerEnabled());
    EXPECT_TRUE(restored.ReverseTimer());
}

TEST(Counter, NewInstanceShowsZeroAndLeavesTheTickSourceAlone) {
    Counter counter;
    counter.setValue(12);
    counter.InitProperties();
    EXPECT_EQ(Shown(counter), "000");
    EXPECT_FALSE(counter.TimerEnabled());
    EXPECT_FALSE(counter.ReverseTimer());
}

TEST(Counter, AccessibleNameFollowsTheShownValue) {
    Counter counter;
    counter.setAccessibleNamer([](int n) { return QStringLiteral("Time: %1").arg(n); });
    EXPECT_EQ(counter.accessibleName(), "Time: 0");
    counter.setValue(42);
    EXPECT_EQ(counter.accessibleName(), "Time: 42");
    counter.setTimerEnabled(true);
    counter.Timer1()->Fire();
    EXPECT_EQ(counter.accessibleName(), "Time: 43");
    // What the display shows, which holds at its ends.
    counter.setValue(1001);
    EXPECT_EQ(counter.accessibleName(), "Time: 999");
    counter.setValue(-250);
    EXPECT_EQ(counter.accessibleName(), "Time: -199");
}

}  // namespace

// The saved layout's table is what the counter stores and restores: each key, its default.
TEST(Counter, SavedLayoutTableRoundTrips) {
    using Case = testing_support::LayoutCase<Counter>;
    using testing_support::LayoutFlag;
    testing_support::ExpectLayoutRoundTrips<Counter>(
        Counter::kSavedLayout, {Case{"Value", [](Counter& c) { c.setValue(5); },
                                     [](const Counter& c) { return int32_t{c.Value()}; }, 5, QVariant(5)},
                                Case{"TimerEnabled", [](Counter& c) { c.setTimerEnabled(true); },
                                     [](const Counter& c) { return LayoutFlag(c.TimerEnabled()); }, -1,
                                     surface::PropertyBag::FlagValue(true)},
                                Case{"ReverseTimer", [](Counter& c) { c.setReverseTimer(true); },
                                     [](const Counter& c) { return LayoutFlag(c.ReverseTimer()); }, -1,
                                     surface::PropertyBag::FlagValue(true)}});
}
