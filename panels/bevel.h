// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Bevelled frames: one to three one-pixel rings along a control's edges, a light colour on two
// sides and a dark colour on the other two.
#pragma once

#include <QColor>

class QPainter;

namespace panels {

// Ring k (0 outermost) of a W x H frame, in pixels from the top-left corner, ranges inclusive:
// colour A: top row k, columns 0 .. W-1-k; left column k, rows 0 .. H-1-k;
// colour B: bottom row H-1-k, columns k+1 .. W-1; right column W-1-k, rows k+1 .. H-1.
// All top lines are drawn, then all left, bottom and right lines, ring 0 first in each group, so
// where the two colours would share a pixel (a very small control) colour B wins.
struct Bevel {
    int rings = 1;
    QColor topLeft;
    QColor bottomRight;
    // Draw the innermost bottom line one pixel short, ending at column W-2; the pixel it leaves
    // out lies on the outermost right line, of the same colour, so the picture is unchanged.
    bool shortInnermostBottom = false;
};

// Sunken: dark grey top and left, white bottom and right. Raised: the reverse.
Bevel Sunken(int rings);
Bevel Raised(int rings);

void PaintBevel(QPainter& painter, int width, int height, const Bevel& bevel);

// The counter's sunken one-pixel frame on its fixed 41 x 25 surface: top line columns 0 .. 39,
// left line rows 0 .. 23, then right line rows 1 .. 23 and bottom line columns 1 .. 40, so the
// corner pixels (40, 0) and (0, 24) keep the background colour.
void PaintCounterFrame(QPainter& painter);

}  // namespace panels
