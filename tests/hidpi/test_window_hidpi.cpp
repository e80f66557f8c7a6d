// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The main window on a screen scaled by QT_SCALE_FACTOR (set per run by the test registration):
// at every level it is exactly the menu bar above the game panel, and what it shows of the
// panel is the panel's ratio-1 picture blown up by the screen's ratio.
#include "frmfusefield.h"
#include "mainpart.h"
#include "tempstore.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

// The window reads and writes the per-user settings: keep them in a folder of the test's own.
const TempStore kSettings;

QImage RenderPlain(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    widget.render(&painter);
    return image;
}

// True when `dense` is `plain` with every pixel made a ratio x ratio block.
bool IsBlownUp(const QImage& plain, const QImage& dense, int ratio, std::string& where) {
    if (dense.size() != plain.size() * ratio) {
        where = "size " + std::to_string(dense.width()) + "x" + std::to_string(dense.height());
        return false;
    }
    for (int y = 0; y < dense.height(); ++y)
        for (int x = 0; x < dense.width(); ++x)
            if (dense.pixel(x, y) != plain.pixel(x / ratio, y / ratio)) {
                where = "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                return false;
            }
    return true;
}

TEST(WindowOnScreen, FitsThePanelExactlyAtEveryLevel) {
    frmFuseField window;
    window.show();
    const int ratio = static_cast<int>(window.devicePixelRatioF());
    ASSERT_EQ(window.devicePixelRatioF(), ratio) << "run at whole scale factors only";

    struct Level {
        const char* name;
        QAction* item;
        QSize panel;  // 16-pixel tiles plus the frames around and between the panel's parts
    };
    const Level levels[] = {
        {"Expert", window.mnuGameExpert(), {30 * 16 + 18, 16 * 16 + 61}},
        {"Intermediate", window.mnuGameIntermediate(), {16 * 16 + 18, 16 * 16 + 61}},
        {"Beginner", window.mnuGameBeginner(), {8 * 16 + 18, 8 * 16 + 61}},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        level.item->trigger();
        MainPart* panel = window.MainPart1();
        const int menu = window.menuBar()->height();
        EXPECT_EQ(panel->size(), level.panel);
        EXPECT_EQ(window.size(), QSize(level.panel.width(), menu + level.panel.height()));
        EXPECT_EQ(panel->geometry(), QRect(QPoint(0, menu), level.panel));
        EXPECT_EQ(window.menuBar()->geometry(), QRect(0, 0, level.panel.width(), menu));

        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage panelShown = shown.copy(QRect(QPoint(0, menu * ratio), level.panel * ratio));
        std::string where;
        EXPECT_TRUE(IsBlownUp(RenderPlain(*panel), panelShown, ratio, where))
            << "at ratio " << ratio << ": " << where;
    }
}

}  // namespace
