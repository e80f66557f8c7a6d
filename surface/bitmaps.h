// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Pictures of the artwork set, loaded by their numeric id from the program's resources.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <stdexcept>

namespace surface {

// Raised when no picture exists for an id.
class UnknownPictureError : public std::invalid_argument {
public:
    explicit UnknownPictureError(int id);
    int id() const { return m_id; }

private:
    int m_id;
};

// The picture with this id, read once from the resource ":/pictures/<id>.xpm" and kept for the
// life of the program; the reference stays valid that long, whatever pictures are added later.
// Throws UnknownPictureError when the resources hold no such picture.
const QPixmap& LoadBitmap(int id);
bool HasBitmap(int id);
// Adds a picture under an id that has none yet, for pictures made at run time and for tests;
// returns false, changing nothing, when the id already has a picture.
bool AddBitmap(int id, const QPixmap& picture);
// The same picture as an image in the premultiplied 32-bit format, for copying pixels directly.
const QImage& LoadBitmapImage(int id);

// The program icon (":/pictures/icon.xpm", and ":/pictures/icon16.xpm" for 16 x 16 when
// present), with its transparency; an empty icon if missing.
QIcon ProgramIcon();
QPixmap ProgramIconPixmap();

}  // namespace surface
