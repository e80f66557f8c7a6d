// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Picture elements: an indexed array of (picture, rectangle, visible) entries owned and painted
// by one widget, with press, release and click reports per element.
#pragma once

#include "compositor.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <cstdint>
#include <utility>
#include <vector>

class QPainter;
class QPixmap;
class QWidget;

namespace surface {

// Element 0 exists from the start and serves as the template: element n is created as a copy of
// element 0 (its picture and size, hidden) and destroyed by index. The owning widget calls
// Paint from its paintEvent; the array repaints only the rectangles of elements that change.
// There is no native widget per element, so a field of thousands of tiles is one widget.
//
// Mouse input reaching the owner is turned into reports carrying the element index, the button
// that changed and the shift mask (both as mousemasks.h names them) and the
// position inside the element. While any button is held, every press and release goes to the
// element that took the first press. A click follows a press and a release of the left button
// on the same element with the pointer still inside it.
class PictureArray : public QObject {
    Q_OBJECT
public:
    explicit PictureArray(QWidget* owner);

    // Creates element `index` as a copy of element 0; it starts hidden.
    void Load(int index);
    // Destroys element `index` (element 0 cannot be destroyed).
    void Unload(int index);
    bool Exists(int index) const;
    // The highest index in use (0 when only the template exists).
    int UBound() const;

    // Shows the picture with this id (throws surface::UnknownPictureError for an unknown id,
    // leaving the element unchanged). Id 0 clears the picture.
    void SetPicture(int index, int pictureId);
    int Picture(int index) const;

    // Positions and sizes in pixels of the owning widget.
    void Move(int index, int left, int top);
    void Move(int index, int left, int top, int width, int height);
    void SetVisible(int index, bool visible);
    bool Visible(int index) const;
    QRect Geometry(int index) const;
    int Width(int index) const { return Geometry(index).width(); }
    int Height(int index) const { return Geometry(index).height(); }

    // Draws the visible elements that meet `exposed`, in index order (composing first in
    // composed mode, when changes are waiting).
    void Paint(QPainter& painter, const QRect& exposed);

    // An owner whose elements never overlap (a field of tiles) can let the array keep one
    // composed picture of them: a change then copies one picture into it, and a paint is a single
    // image blit however many elements there are. Composed elements sit on the silver background
    // of the game's controls; where two do overlap, the one changed last shows on top.
    void SetComposed(bool composed);
    // Composed mode: the picture behind the elements, in place of the plain silver background,
    // while it is the owner's size (an owner draws its frame into it once per size). The whole
    // composition is then painted from one image: the owner need not draw anything itself.
    void SetBackground(const QImage& background);

    // Lays elements 1 .. count out as a regular grid, row by row: element n takes column
    // (n - 1) % columns and row (n - 1) / columns of a lattice whose first cell is `first` and
    // whose cells follow at that cell's width and height; each shows `pictureId` and is visible.
    // Existing elements are reused, missing ones created as copies of element 0, those above
    // `count` destroyed; a press in progress is forgotten, as when its element is destroyed.
    // An unknown picture id throws surface::UnknownPictureError before anything changes.
    void LayOutGrid(int count, int columns, const QRect& first, int pictureId);

    // The element under a point of the owner (the highest index wins), or -1. Elements in their
    // cell of the grid laid out last are found by arithmetic; only elements placed elsewhere
    // are searched.
    int ElementAt(const QPoint& point) const;

    // The part of the owner that Paint covers whatever it is asked to paint there: in composed
    // mode the area of the composed elements (composed first if changes are waiting), otherwise
    // nothing. The owner need not clear what this covers.
    QRect PaintedArea();

signals:
    void MouseDown(int index, int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int index, int16_t Button, int16_t Shift, float X, float Y);
    void Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureElement& At(int index);
    const PictureElement& At(int index) const;
    void Repaint(const PictureElement& element);
    // Composed mode: the element's old place is cleared and its new look copied at the next paint.
    void Touch(int index);
    // Brings element `index`'s inCell flag and its place in m_elsewhere up to date.
    void Place(int index);
    void Compose();
    const QPixmap* PixmapOf(int pictureId);

    QWidget* m_owner;
    // Repaints asked for since the last paint: how many, the rectangle around them and the one
    // last handed to the owner once past kExactRepaints.
    static constexpr int kExactRepaints = 32;
    int m_pendingChanges = 0;
    QRect m_pendingBounds;
    QRect m_passedBounds;
    std::vector<PictureElement> m_elements;
    int m_ubound = 0;
    int m_capture = -1;    // element that took the first press while buttons are held
    int m_leftPress = -1;  // element that took the last left press, for the click

    PictureGrid m_grid;            // the grid of LayOutGrid
    std::vector<int> m_elsewhere;  // existing elements (index >= 1) not in their grid cell

    bool m_composed = false;
    Compositor m_compositor;
    std::vector<std::pair<int, const QPixmap*>> m_pixmaps;
};

}  // namespace surface
