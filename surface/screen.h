// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Screen facts and the few global window-system operations the game uses: twips per pixel,
// the mouse pointer shape, pausing and processing pending events.
#pragma once

#include "pointershape.h"

#include <QRect>

#include <cstdint>

namespace surface {

// One twip is 1/1440 inch. These are 1440 divided by the screen's logical dots per inch,
// across and down, rounded to whole numbers (15 on a 96-dpi screen).
int32_t TwipsPerPixelX();
int32_t TwipsPerPixelY();

// A twip position or size handed to the window system becomes whole pixels by rounding to the
// nearest pixel, halves up (5.5 pixels is 6).
int PixelsFromTwips(double twips, int32_t twipsPerPixel);

// The screen's mouse pointer: kBusyPointer (11) shows the busy shape over every window of the
// program, kDefaultPointer (0) puts the normal shape back. It is one value, not a stack.
void SetMousePointer(int shape);
int MousePointer();

// Shows the busy pointer for its lifetime and puts the default one back however the scope ends,
// also when an operation under it throws.
class BusyPointer {
public:
    BusyPointer() { SetMousePointer(kBusyPointer); }
    ~BusyPointer() { SetMousePointer(kDefaultPointer); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Where a window's frame goes to lie inside an area of the screen: its top-left corner moved as
// little as needed, and kept inside the area when the frame is larger than the area.
QPoint PlaceInside(const QRect& frame, const QRect& area);

// A rectangle given in twips, in whole pixels of the screen (each axis with its own factor).
QRect PixelRectFromTwips(int left, int top, int width, int height);

// Blocks the user-interface thread for the given time; nothing else runs meanwhile.
void Pause(int milliseconds);

// Runs the handlers of events already waiting. With userInput false, mouse and keyboard input
// stays queued (paints and timers still run) and is handled after the caller returns.
void ProcessPendingEvents(bool userInput = true);

}  // namespace surface
