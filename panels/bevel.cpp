// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "bevel.h"

#include "control.h"

#include <QPainter>

namespace panels {

using surface::CompositeControl;

Bevel Sunken(int rings) { return Bevel{rings, surface::kDarkGrey, surface::kWhite, false}; }
Bevel Raised(int rings) { return Bevel{rings, surface::kWhite, surface::kDarkGrey, false}; }

// Lines leave out their end point, so each is drawn to one pixel beyond the last of its range.
void PaintBevel(QPainter& painter, int width, int height, const Bevel& bevel) {
    const int w = width;
    const int h = height;
    for (int k = 0; k < bevel.rings; ++k) CompositeControl::Line(painter, 0, k, w - k, k, bevel.topLeft);
    for (int k = 0; k < bevel.rings; ++k) CompositeControl::Line(painter, k, 0, k, h - k, bevel.topLeft);
    for (int k = 0; k < bevel.rings; ++k) {
        const bool shortened = bevel.shortInnermostBottom && k == bevel.rings - 1;
        CompositeControl::Line(painter, k + 1, h - 1 - k, shortened ? w - 1 : w, h - 1 - k,
                               bevel.bottomRight);
    }
    for (int k = 0; k < bevel.rings; ++k)
        CompositeControl::Line(painter, w - 1 - k, k + 1, w - 1 - k, h, bevel.bottomRight);
}

void PaintCounterFrame(QPainter& painter) {
    constexpr int w = 41;
    constexpr int h = 25;
    CompositeControl::Line(painter, 0, 0, w - 1, 0, surface::kDarkGrey);       // top, columns 0 .. 39
    CompositeControl::Line(painter, 0, 0, 0, h - 1, surface::kDarkGrey);       // left, rows 0 .. 23
    CompositeControl::Line(painter, w - 1, 1, w - 1, h - 1, surface::kWhite);  // right, rows 1 .. 23
    CompositeControl::Line(painter, 1, h - 1, w, h - 1, surface::kWhite);      // bottom, columns 1 .. 40
}

}  // namespace panels
