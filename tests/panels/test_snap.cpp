// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The scenario runner's picture of the game panel: what `snap` writes is what the panel paints.
#include "bitmaps.h"
#include "mainpart.h"
#include "panel_test_support.h"
#include "panelrunner.h"
#include "toppart.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

int Play(MainPart& panel, const std::string& script) {
    std::ostringstream out;
    std::ostringstream err;
    scenario::PanelRunner runner(panel, out);
    std::istringstream in(script);
    const int status = runner.Run(in, err);
    EXPECT_EQ(err.str(), "");
    return status;
}

TEST(Snap, WritesThePanelAtScaleOneAsPainted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath("panel.png").toStdString();
    MainPart panel;
    ASSERT_EQ(Play(panel, "field 9 9 1\ndown 10 1 0\nup 10 1 0\ntick 3\nfacedown\nsnap " + file + "\n"), 0);

    const QImage snap = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(snap.size(), QSize(162, 205));
    EXPECT_EQ(snap, paneltest::Render(panel));
    // The pressed face, whole, where the status strip shows it.
    const QRect face = panel.TopPart1()->FaceGeometry().translated(panel.TopPart1()->pos());
    EXPECT_EQ(snap.copy(face), surface::LoadBitmap(402).toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(snap.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(snap.pixelColor(161, 204), QColor(128, 128, 128));
}

}  // namespace
