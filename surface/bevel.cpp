// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "bevel.h"

#include "control.h"

#include <QPainter>

namespace surface {

Bevel Sunken(int rings) { return Bevel{rings, kDarkGrey, kWhite}; }
Bevel Raised(int rings) { return Bevel{rings, kWhite, kDarkGrey}; }

// Lines leave out their end point, so each is drawn to one pixel beyond the last of its range.
void PaintBevel(QPainter& painter, int width, int height, const Bevel& bevel) {
    const int w = width;
    const int h = height;
    const int open = bevel.openCorners ? 1 : 0;
    for (int k = 0; k < bevel.rings; ++k)
        CompositeControl::Line(painter, 0, k, w - k - open, k, bevel.topLeft);
    for (int k = 0; k < bevel.rings; ++k)
        CompositeControl::Line(painter, k, 0, k, h - k - open, bevel.topLeft);
    for (int k = 0; k < bevel.rings; ++k) {
        const bool shortened = bevel.shortInnermostBottom && k == bevel.rings - 1;
        CompositeControl::Line(painter, k + 1, h - 1 - k, shortened ? w - 1 : w, h - 1 - k,
                               bevel.bottomRight);
    }
    for (int k = 0; k < bevel.rings; ++k)
        CompositeControl::Line(painter, w - 1 - k, k + 1, w - 1 - k, h, bevel.bottomRight);
}

}  // namespace surface
