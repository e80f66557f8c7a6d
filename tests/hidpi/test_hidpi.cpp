// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The game panel on high-density screens: rendered at a device pixel ratio of 2 or 3, every
// logical pixel of the ratio-1 picture becomes an exact ratio x ratio block, pictures and frames
// alike, the keyboard cursor too: nothing is smoothed, shifted or left unpainted.
#include "cgrid.h"
#include "grid.h"
#include "mainpart.h"
#include "toppart.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A colour the game never paints, so a pixel left unpainted shows in the comparison.
constexpr QRgb kUnpainted = qRgb(255, 0, 255);

QImage Render(QWidget& widget, int ratio) {
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kUnpainted);
    QPainter painter(&image);
    widget.render(&painter);
    return image;
}

// Describes the first device pixel where `dense` is not `plain` blown up by `ratio`, or nothing.
std::optional<std::string> Mismatch(const QImage& plain, const QImage& dense, int ratio) {
    if (dense.width() != plain.width() * ratio || dense.height() != plain.height() * ratio)
        return "size " + std::to_string(dense.width()) + "x" + std::to_string(dense.height());
    const QImage a = plain.convertToFormat(QImage::Format_RGB32);
    const QImage b = dense.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb want = a.pixel(x / ratio, y / ratio);
            const QRgb got = b.pixel(x, y);
            if (want != got)
                return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") of logical (" +
                       std::to_string(x / ratio) + ", " + std::to_string(y / ratio) + ") is " +
                       QColor(got).name().toStdString() + ", not " + QColor(want).name().toStdString();
        }
    }
    return std::nullopt;
}

int CountUnpainted(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == kUnpainted;
    return count;
}

void LeftClick(Grid& grid, int tile) {
    grid.imgCell_MouseDown(tile, 1, 0, 0, 0);
    grid.imgCell_MouseUp(tile, 1, 0, 0, 0);
}

void RightClick(Grid& grid, int tile) {
    grid.imgCell_MouseDown(tile, 2, 0, 0, 0);
    grid.imgCell_MouseUp(tile, 2, 0, 0, 0);
}

// An 8 x 10 field split by a wall of bombs down column 6, and one more bomb in the bottom-right
// corner: a left click on the left opens the left part only.
const std::vector<int16_t> kBombs = {6, 16, 26, 36, 46, 56, 66, 76, 80};

void NewField(MainPart& panel) {
    panel.Grid1()->setFixedBombs(kBombs);
    panel.BuildGrid(8, 10, static_cast<int>(kBombs.size()));
}

bool IsBomb(int tile) { return std::find(kBombs.begin(), kBombs.end(), tile) != kBombs.end(); }

struct PanelState {
    const char* name;
    std::function<void(MainPart&)> play;
};

// Together these put every picture the panel can show on it, with every frame around them.
const PanelState kStates[] = {
    {"fresh", [](MainPart&) {}},
    {"opened_with_marks",
     [](MainPart& p) {
         LeftClick(*p.Grid1(), 1);   // floods the left part
         LeftClick(*p.Grid1(), 70);  // a lone 1 beside the corner bomb
         RightClick(*p.Grid1(), 8);  // a flag
         RightClick(*p.Grid1(), 9);  // flag, then question mark
         RightClick(*p.Grid1(), 9);
     }},
    {"tile_held", [](MainPart& p) { p.Grid1()->imgCell_MouseDown(3, 1, 0, 0, 0); }},
    {"chord_held",
     [](MainPart& p) {
         RightClick(*p.Grid1(), 7);  // a question mark, pressed in by the chord
         RightClick(*p.Grid1(), 7);
         p.Grid1()->imgCell_MouseDown(18, 1, 0, 0, 0);
         p.Grid1()->imgCell_MouseDown(18, 2, 0, 0, 0);
     }},
    {"face_held", [](MainPart& p) { p.TopPart1()->imgSmily_MouseDown(1, 0, 0, 0); }},
    {"lost",
     [](MainPart& p) {
         RightClick(*p.Grid1(), 7);  // a wrong flag, crossed out at the loss
         LeftClick(*p.Grid1(), 80);
     }},
    {"won",
     [](MainPart& p) {
         for (int tile = 1; tile <= 80 && p.Grid1()->Enabled(); ++tile)
             if (!IsBomb(tile)) LeftClick(*p.Grid1(), tile);
     }},
    {"keyboard_cursor_on_a_flag",
     [](MainPart& p) {
         LeftClick(*p.Grid1(), 1);
         RightClick(*p.Grid1(), 8);
         for (int key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
             QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
             QApplication::sendEvent(p.Grid1(), &press);
         }
     }},
    {"counters_107_and_minus_one",
     [](MainPart& p) {
         for (int tile : {7, 8, 9, 10, 17, 18, 19, 20, 27, 28})
             RightClick(*p.Grid1(), tile);  // 10 flags, 9 bombs
         p.setTimerValue(107);
     }},
};

// The states above are only worth comparing if they really show every tile picture and face.
TEST(PanelStates, ShowEveryTilePictureAndFace) {
    std::set<int> shown;
    for (const PanelState& state : kStates) {
        MainPart panel;
        NewField(panel);
        state.play(panel);
        for (int tile = 1; tile <= 80; ++tile) shown.insert(panel.Grid1()->ShownPicture(tile));
        shown.insert(panel.TopPart1()->ShownFace());
    }
    for (int picture : {201, 202, 203, 204, 205, 206, 207, 208, 301, 302, 303, 401, 402, 403, 404, 405})
        EXPECT_TRUE(shown.count(picture)) << "no state shows picture " << picture;
}

class PanelAtRatio : public ::testing::TestWithParam<int> {};

TEST_P(PanelAtRatio, EveryLogicalPixelBecomesAnExactBlock) {
    const int ratio = GetParam();
    for (const PanelState& state : kStates) {
        SCOPED_TRACE(state.name);
        MainPart panel;
        NewField(panel);
        state.play(panel);
        const QImage plain = Render(panel, 1);
        EXPECT_EQ(CountUnpainted(plain), 0);
        const QImage dense = Render(panel, ratio);
        const auto mismatch = Mismatch(plain, dense, ratio);
        EXPECT_FALSE(mismatch.has_value()) << *mismatch;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PanelAtRatio, ::testing::Values(2, 3));

// The check above is only as good as its comparison: a picture that is off by one device pixel
// must be caught.
TEST(PanelAtRatio, ComparisonCatchesOneStrayDevicePixel) {
    MainPart panel;
    NewField(panel);
    const QImage plain = Render(panel, 1);
    QImage dense = Render(panel, 2);
    ASSERT_FALSE(Mismatch(plain, dense, 2).has_value());
    dense.setPixel(2 * 10 + 1, 2 * 60, qRgb(1, 2, 3));
    EXPECT_TRUE(Mismatch(plain, dense, 2).has_value());
    EXPECT_TRUE(
        Mismatch(plain, plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 2)
            .has_value());
}

// On a screen with a scale factor (QT_SCALE_FACTOR, set per run by the test registration) the
// panel keeps its logical size, and what the screen shows of it, the widget's own grab at the
// screen's ratio, is the ratio-1 picture blown up.
TEST(PanelOnScreen, GrabAtTheScreenRatioIsThePlainPictureBlownUp) {
    MainPart panel;
    NewField(panel);
    LeftClick(*panel.Grid1(), 1);
    RightClick(*panel.Grid1(), 8);
    panel.show();
    const qreal screenRatio = panel.devicePixelRatioF();
    const int ratio = static_cast<int>(screenRatio);
    ASSERT_EQ(screenRatio, ratio) << "run at whole scale factors only";
    EXPECT_EQ(panel.size(), QSize(10 * 16 + 6 + 12, 8 * 16 + 6 + 55));

    const QImage plain = Render(panel, 1);
    const QImage grabbed = panel.grab().toImage();
    const auto mismatch = Mismatch(plain, grabbed, ratio);
    EXPECT_FALSE(mismatch.has_value()) << "at ratio " << ratio << ": " << *mismatch;
}

}  // namespace
