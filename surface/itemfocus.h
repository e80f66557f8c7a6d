// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A list whose current line a screen reader reads as the list takes the keyboard focus.
#pragma once

class QAbstractItemView;

namespace surface {

// Qt tells the list's current line as focused only when the line changes, and a line chosen as
// the list takes the focus is told before the list itself, which the screen reader then reads
// instead ("list with 10 items" and no line). After this call, each time the list takes the
// focus its current line is told as focused once more, one turn of the event loop later, after
// the list's own focus. A list without a current line tells nothing.
void ReadCurrentItemOnFocus(QAbstractItemView* view);

}  // namespace surface
