// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Exports the artwork set: every picture as a PNG at its own size, a contact sheet, and the
// program icon at the sizes a desktop icon theme asks for.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace artwork {

// The picture with this id as loaded by the game (surface::LoadBitmap), in ARGB32.
QImage PictureImage(int id);

// The program icon in ARGB32 with its transparency: 32 x 32, or the 16 x 16 redrawing.
QImage IconImage();
QImage SmallIconImage();

// Every pixel repeated `factor` times across and down: no smoothing, no blur.
QImage ScaleNearest(const QImage& image, int factor);

// The sizes of the icon theme's pixel icons.
const std::vector<int>& ThemeIconSizes();

// The icon at n x n pixels. Multiples of 16 and 32 are one of the two designs scaled by a whole
// factor (the 16 design for 16 and 48, the 32 design above); 22 and 24, which no whole factor
// reaches, show the 16 design unscaled in the middle of a transparent square.
QImage ThemeIcon(int n);

// The scalable icon's SVG text.
QByteArray ScalableIcon();

// Every picture with its id at 1x and 4x, grouped as counter glyphs, tiles, numbers, faces and
// the icon.
QImage ContactSheet();

// Writes DIR/<id>.png for every picture, DIR/icon.png and DIR/sheet.png, creating DIR if need
// be. On failure returns false with a message in `error`.
bool ExportPictures(const QString& dir, QString* error);

// Writes DIR/hicolor/<n>x<n>/apps/fusefield.png for every theme size and
// DIR/hicolor/scalable/apps/fusefield.svg.
bool ExportIcons(const QString& dir, QString* error);

}  // namespace artwork
