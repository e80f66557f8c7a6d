// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The start-up floor: the least a Qt Widgets program with this window's shape can do. A main
// window with a menu bar of two menus and a silver central widget of a given size, shown at once.
// Usage: bench_startup_floor WIDTH HEIGHT (the central widget's size in pixels).
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 146;
    const int height = argc > 2 ? std::atoi(argv[2]) : 189;

    QMainWindow window;
    window.setWindowTitle("Floor");
    QMenu* game = window.menuBar()->addMenu("&Game");
    game->addAction("&New");
    game->addSeparator();
    game->addAction("E&xit", &app, &QApplication::quit);
    window.menuBar()->addMenu("&Help")->addAction("&About");

    auto* central = new QWidget(&window);
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    central->setPalette(palette);
    central->setAutoFillBackground(true);
    central->setFixedSize(width, height);
    window.setCentralWidget(central);
    // Exactly the menu bar over the central widget, as the game fits its own window.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
