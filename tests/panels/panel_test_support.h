// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Helpers shared by the panel tests: reading a counter's display as text, rendering a widget.
#pragma once

#include "counter.h"
#include "pictures.h"

#include <QImage>
#include <QWidget>

#include <string>

namespace paneltest {

// The three places of a counter as text: digits as themselves, the minus sign as '-', a place
// without a digit picture as '?'.
inline std::string Shown(const Counter& counter) {
    std::string text;
    for (int position = 0; position < 3; ++position)
        text += testing_support::DigitGlyph(counter.DigitPicture(position));
    return text;
}

// The widget with everything it paints, at scale 1, over a ground of the given colour (anything
// the widget leaves unpainted keeps it).
inline QImage Render(QWidget& widget, const QColor& ground = Qt::magenta) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(ground);
    widget.render(&image);
    return image;
}

}  // namespace paneltest
