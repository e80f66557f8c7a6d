// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Bevelled frames: one to three one-pixel rings along a control's edges, a light colour on two
// sides and a dark colour on the other two, drawn with CompositeControl::Line.
#pragma once

#include <QColor>

class QPainter;

namespace surface {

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
    // Draw every top line to column W-2-k and every left line to row H-2-k, so that the corner
    // pixels where colour A would meet colour B, (W-1-k, k) and (k, H-1-k), keep the background.
    bool openCorners = false;
};

// Sunken: dark grey top and left, white bottom and right. Raised: the reverse.
Bevel Sunken(int rings);
Bevel Raised(int rings);

void PaintBevel(QPainter& painter, int width, int height, const Bevel& bevel);

}  // namespace surface
