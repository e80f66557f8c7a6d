// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Runs GoogleTest inside a QApplication on the offscreen platform, so widget tests need no display.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
