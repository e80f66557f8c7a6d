// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The composed mode of a picture-element array: the elements copied into one image of the
// owner's size by memory copies, so that a paint is a single blit however many elements there
// are, and a change copies one picture.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <utility>
#include <vector>

class QPixmap;

namespace surface {

// One picture element as the array keeps it.
struct PictureElement {
    bool exists = false;
    bool visible = false;
    int picture = 0;
    bool inCell = false;  // sits in its own cell of the grid laid out last
    const QPixmap* pixmap = nullptr;
    QRect rect;

    // Whether it is drawn: it exists, is visible and shows a picture.
    bool Shown() const { return exists && visible && pixmap != nullptr; }
};

// The lattice of the grid laid out last: element n takes column (n - 1) % columns and row
// (n - 1) / columns, from the first cell on at that cell's width and height.
struct PictureGrid {
    QRect cell;       // the first cell
    int columns = 0;  // 0: no grid
    int picture = 0;  // the picture the grid was laid out with

    bool Exists() const { return columns > 0 && !cell.isEmpty(); }
    // The cell of element `index` (an empty rectangle without a grid or for element 0).
    QRect CellRect(int index) const;
};

// What the compositor reads of the array: every element (index 0 is the template, never drawn),
// the highest index in use, the grid and the elements placed outside their cells.
struct PictureScene {
    const std::vector<PictureElement>& elements;
    int ubound;
    const PictureGrid& grid;
    const std::vector<int>& elsewhere;

    const PictureElement& At(int index) const { return elements[static_cast<size_t>(index)]; }
};

// Composed elements sit on the background picture or, without one of the canvas's size, on the
// silver background of the game's controls; where two overlap, the one changed last shows on top.
class Compositor {
public:
    // Composes afresh at the next Compose (a new layout, the mode switched on).
    void Restart();
    // Frees the canvas (the mode switched off).
    void Release();
    // The picture behind the elements, while it is the canvas's size.
    void SetBackground(const QImage& background);
    // Element `index` of `count` is about to change: its old place is cleared and its new look
    // copied at the next Compose.
    void Touch(const PictureElement& element, int index, int count);
    // Brings the canvas up to date with the scene for an owner of `size`.
    void Compose(const PictureScene& scene, const QSize& size);

    const QImage& Canvas() const { return m_canvas; }
    // The part of the canvas that Compose covered: all of it with a background, otherwise the
    // area of the composed elements.
    QRect Covered() const { return HasBackground() ? m_canvas.rect() : m_bounds; }

private:
    // A row of cells composed earlier whose cells all show one picture: a later such row is a
    // copy of it.
    struct RowSource {
        int top = 0;
        int picture = -1;
    };
    void ComposeAll(const PictureScene& scene);
    void ComposeChanges(const PictureScene& scene);
    // A fresh composition of a grid whose elements are all in their cells, or false (nothing
    // drawn) when elements placed elsewhere would show.
    bool ComposeGrid(const PictureScene& scene);
    void ComposeGridRow(const PictureScene& scene, const QRect& area, const uchar* ready, int row,
                        RowSource& source);
    // A row of cells that all show one picture, copied whole from the ready band or an earlier
    // row: false when there is nothing to copy it from.
    bool CopyRow(const QRect& band, const uchar* from, bool wholeBands);
    // One row of grid cells showing the layout's picture, the whole canvas wide with the
    // background at its sides, ready to be copied into a fresh composition; null when the
    // background beside the cells differs from one row of cells to the next, or the first row
    // of cells does not fit the canvas. Made again only when what it shows changes.
    const uchar* ReadyBand(const PictureGrid& grid, const QRect& area);
    bool SidesRepeat(const QRect& area, int height) const;
    // The background at a place of the canvas: the background picture, or silver without one.
    void FillBackground(const QRect& rect);
    void FillSides(const QRect& area, int top, int height);
    bool HasBackground() const;
    void CopyInto(const PictureElement& element);
    const QImage& ImageOf(int pictureId);

    QImage m_background;         // behind the elements, when it has the canvas's size
    QImage m_canvas;             // the composed elements on their background
    uchar* m_bits = nullptr;     // the canvas's pixels while Compose runs
    qsizetype m_stride = 0;      // and its bytes per line
    QRect m_bounds;              // the part of the canvas the elements have covered
    bool m_recompose = true;     // the canvas must be drawn afresh
    std::vector<QRect> m_clear;  // places to clear before the next paint
    std::vector<int> m_changed;  // elements to copy before the next paint

    // What the ready band was made for: the picture, the grid's area, the canvas size and the
    // background (0 without one).
    struct ReadyBandKey {
        int picture = 0;
        QRect area;
        QSize canvas;
        qint64 background = 0;
        bool operator==(const ReadyBandKey&) const = default;
    };
    ReadyBandKey m_readyBandKey;
    QImage m_readyBand;
    // The pictures copied into the canvas so far, by id: a few looks serve thousands of tiles.
    std::vector<std::pair<int, QImage>> m_images;
};

}  // namespace surface
