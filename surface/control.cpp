// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "control.h"

#include <QPainter>
#include <QPalette>

#include <cstdlib>

namespace surface {

CompositeControl::CompositeControl(QWidget* parent) : QWidget(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kSilver);
    palette.setColor(QPalette::Button, kSilver);
    setPalette(palette);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CompositeControl::ClearSurface(QPainter& painter, const QRect& rect) { painter.fillRect(rect, kSilver); }

void CompositeControl::Line(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color) {
    if (x1 == x2 && y1 == y2) return;
    if (y1 == y2) {
        const int from = x1 < x2 ? x1 : x2 + 1;
        painter.fillRect(QRect(from, y1, std::abs(x2 - x1), 1), color);
        return;
    }
    if (x1 == x2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        painter.fillRect(QRect(x1, from, 1, std::abs(y2 - y1)), color);
        return;
    }
    // Any other line: step along the longer axis, leaving out the end point.
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int steps = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    for (int i = 0; i < steps; ++i) {
        const int x = x1 + (dx * i + (dx >= 0 ? steps / 2 : -steps / 2)) / steps;
        const int y = y1 + (dy * i + (dy >= 0 ? steps / 2 : -steps / 2)) / steps;
        painter.fillRect(QRect(x, y, 1, 1), color);
    }
}

}  // namespace surface

#include "moc_control.cpp"
