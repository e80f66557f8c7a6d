// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "control.h"
#include "counter.h"
#include "grid.h"
#include "mainpart.h"
#include "panel_test_support.h"
#include "toppart.h"

#include <gtest/gtest.h>

using paneltest::Render;

namespace {

const QColor kDark = surface::kDarkGrey;
const QColor kLight = surface::kWhite;
const QColor kBackground = surface::kSilver;

// Every pixel from (x0, y0) to (x1, y1), both ends included, along one row or one column.
void ExpectSpan(const QImage& image, int x0, int y0, int x1, int y1, const QColor& colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            ASSERT_EQ(image.pixelColor(x, y), colour) << "at (" << x << ", " << y << ")";
}

TEST(Frames, CounterIsSunkenWithTwoCornersLeftUnpainted) {
    Counter counter;
    const QImage image = Render(counter);
    ExpectSpan(image, 0, 0, 39, 0, kDark);     // top
    ExpectSpan(image, 0, 0, 0, 23, kDark);     // left
    ExpectSpan(image, 40, 1, 40, 23, kLight);  // right
    ExpectSpan(image, 1, 24, 40, 24, kLight);  // bottom
    EXPECT_EQ(image.pixelColor(40, 0), kBackground);
    EXPECT_EQ(image.pixelColor(0, 24), kBackground);
    EXPECT_EQ(image.pixelColor(40, 24), kLight);
}

TEST(Frames, StatusPanelHasTwoSunkenRings) {
    TopPart top;
    top.resize(100, 37);
    const QImage image = Render(top);
    ASSERT_EQ(image.size(), QSize(100, 37));
    ExpectSpan(image, 0, 0, 99, 0, kDark);
    ExpectSpan(image, 0, 1, 98, 1, kDark);
    ExpectSpan(image, 0, 0, 0, 36, kDark);
    ExpectSpan(image, 1, 0, 1, 35, kDark);
    ExpectSpan(image, 1, 36, 99, 36, kLight);
    ExpectSpan(image, 2, 35, 99, 35, kLight);
    ExpectSpan(image, 99, 1, 99, 36, kLight);
    ExpectSpan(image, 98, 2, 98, 36, kLight);
    EXPECT_EQ(image.pixelColor(99, 0), kDark);
    EXPECT_EQ(image.pixelColor(99, 1), kLight);
    EXPECT_EQ(image.pixelColor(0, 36), kDark);
    EXPECT_EQ(image.pixelColor(1, 36), kLight);
    // Inside the rings, the plain background up to the counters 6 pixels in.
    ExpectSpan(image, 2, 2, 97, 2, kBackground);
    ExpectSpan(image, 2, 2, 2, 34, kBackground);
    ExpectSpan(image, 2, 34, 97, 34, kBackground);
}

TEST(Frames, GamePanelIsRaisedAroundASunkenField) {
    MainPart panel;
    panel.BuildGrid(8, 8, 10);
    const QImage image = Render(panel);
    ASSERT_EQ(image.size(), QSize(146, 189));
    for (int k = 0; k < 3; ++k) {
        ExpectSpan(image, 0, k, 145 - k, k, kLight);
        ExpectSpan(image, k, 0, k, 188 - k, kLight);
        ExpectSpan(image, k + 1, 188 - k, 145, 188 - k, kDark);
        ExpectSpan(image, 145 - k, k + 1, 145 - k, 188, kDark);
    }
    EXPECT_EQ(image.pixelColor(145, 0), kLight);
    EXPECT_EQ(image.pixelColor(145, 1), kDark);
    EXPECT_EQ(image.pixelColor(2, 186), kLight);
    EXPECT_EQ(image.pixelColor(3, 186), kDark);
    // Three pixels of background between the panel's frame and its children.
    ExpectSpan(image, 3, 3, 142, 5, kBackground);
    ExpectSpan(image, 3, 43, 142, 48, kBackground);
    ExpectSpan(image, 3, 183, 142, 185, kBackground);

    // The field, 134 x 134 at (6, 49), with its own three sunken rings.
    const QImage field = image.copy(6, 49, 134, 134);
    for (int k = 0; k < 3; ++k) {
        ExpectSpan(field, 0, k, 133 - k, k, kDark);
        ExpectSpan(field, k, 0, k, 133 - k, kDark);
        ExpectSpan(field, k + 1, 133 - k, 133, 133 - k, kLight);
        ExpectSpan(field, 133 - k, k + 1, 133 - k, 133, kLight);
    }
    // The status strip at (6, 6) with its two sunken rings.
    EXPECT_EQ(image.pixelColor(6, 6), kDark);
    EXPECT_EQ(image.pixelColor(6 + 133, 6 + 36), kLight);
}

// Each paint clears its whole surface first, so what lay there before never shows through.
TEST(Frames, PaintingTwiceGivesTheSamePicture) {
    MainPart panel;
    panel.BuildGrid(9, 12, 5);
    const QImage first = Render(panel, Qt::magenta);
    EXPECT_EQ(Render(panel, Qt::black), first);
    EXPECT_EQ(Render(panel, Qt::magenta), first);

    Counter counter;
    counter.setValue(-42);
    EXPECT_EQ(Render(counter, Qt::black), Render(counter, Qt::magenta));
}

}  // namespace
