// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "compositor.h"

#include "bitmaps.h"
#include "control.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace surface {

namespace {

constexpr size_t kTileRowBytes = 16 * 4;
const QRgb kSilverPixel = kSilver.rgb();

}  // namespace

QRect PictureGrid::CellRect(int index) const {
    if (columns <= 0 || index < 1) return QRect();
    const int n = index - 1;
    return QRect(cell.left() + n % columns * cell.width(), cell.top() + n / columns * cell.height(),
                 cell.width(), cell.height());
}

void Compositor::Restart() {
    m_recompose = true;
    m_clear.clear();
    m_changed.clear();
}

void Compositor::Release() {
    Restart();
    m_canvas = QImage();
}

void Compositor::SetBackground(const QImage& background) {
    m_background = background.convertToFormat(QImage::Format_RGB32);
    Restart();
}

void Compositor::Touch(const PictureElement& element, int index, int count) {
    if (m_recompose) return;
    if (element.visible && element.pixmap) m_clear.push_back(element.rect);
    m_changed.push_back(index);
    // Past one change for every fourth element a fresh composition is cheaper than the list: it
    // copies whole rows where tiles look alike, the list clears and copies tile by tile.
    if (m_changed.size() > static_cast<size_t>(count) / 4 + 16) Restart();
}

void Compositor::Compose(const PictureScene& scene, const QSize& size) {
    if (m_canvas.size() != size) {
        m_canvas = QImage(size, QImage::Format_RGB32);
        m_recompose = true;
    }
    if (m_canvas.isNull()) return;
    m_bits = m_canvas.bits();
    m_stride = m_canvas.bytesPerLine();
    if (m_recompose)
        ComposeAll(scene);
    else
        ComposeChanges(scene);
    m_recompose = false;
    m_clear.clear();
    m_changed.clear();
    m_bits = nullptr;
}

void Compositor::ComposeAll(const PictureScene& scene) {
    m_bounds = QRect();
    if (ComposeGrid(scene)) return;
    FillBackground(m_canvas.rect());
    for (int i = 1; i <= scene.ubound; ++i) {
        const PictureElement& element = scene.At(i);
        if (element.Shown()) CopyInto(element);
    }
}

void Compositor::ComposeChanges(const PictureScene& scene) {
    for (const QRect& place : m_clear) FillBackground(place);
    for (int index : m_changed) {
        if (index > scene.ubound) continue;
        const PictureElement& element = scene.At(index);
        if (element.Shown()) CopyInto(element);
    }
}

void Compositor::CopyInto(const PictureElement& element) {
    const QImage& image = ImageOf(element.picture);
    const QRect target = element.rect & m_canvas.rect();
    if (target.isEmpty()) return;
    m_bounds |= target;
    if (element.rect.size() != image.size()) {
        // A picture drawn at another size than its own: scaled as a direct paint scales it.
        QPainter painter(&m_canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(element.rect, image);
        return;
    }
    const qsizetype sourceStride = image.bytesPerLine();
    const uchar* from = image.constBits() + (target.y() - element.rect.y()) * sourceStride +
                        static_cast<qsizetype>(target.x() - element.rect.x()) * 4;
    uchar* to = m_bits + target.y() * m_stride + static_cast<qsizetype>(target.x()) * 4;
    const size_t bytes = static_cast<size_t>(target.width()) * 4;
    if (bytes == kTileRowBytes) {
        // The common case, a whole 16-pixel tile: a copy of known size compiles to a few moves.
        for (int row = 0; row < target.height(); ++row, from += sourceStride, to += m_stride)
            std::memcpy(to, from, kTileRowBytes);
    } else {
        for (int row = 0; row < target.height(); ++row, from += sourceStride, to += m_stride)
            std::memcpy(to, from, bytes);
    }
}

bool Compositor::ComposeGrid(const PictureScene& scene) {
    const PictureGrid& grid = scene.grid;
    if (!grid.Exists()) return false;
    for (int index : scene.elsewhere) {
        const PictureElement& element = scene.At(index);
        if (element.visible && element.pixmap) return false;
    }
    const QRect whole = m_canvas.rect();
    const int rows = (scene.ubound + grid.columns - 1) / grid.columns;
    const QRect area(grid.cell.left(), grid.cell.top(), grid.columns * grid.cell.width(),
                     rows * grid.cell.height());
    // The background above and below the grid.
    FillBackground(QRect(0, 0, whole.width(), area.top()));
    FillBackground(QRect(0, area.bottom() + 1, whole.width(), whole.height() - area.bottom() - 1));
    // Where the background beside the grid is alike in every row of cells (the sides of a frame),
    // a row of cells is copied together with its sides, as one block of whole canvas rows.
    const uchar* ready = ReadyBand(grid, area);
    if (!ready) FillSides(area, area.top(), area.height());
    RowSource source;
    for (int r = 0; r < rows; ++r) ComposeGridRow(scene, area, ready, r, source);
    return true;
}

// A row whose tiles all show one picture is a copy of an earlier such row, or of the ready row
// of the layout's picture: one long copy instead of one short copy per tile. A fresh field is
// all covered rows.
void Compositor::ComposeGridRow(const PictureScene& scene, const QRect& area, const uchar* ready, int row,
                                RowSource& source) {
    const PictureGrid& grid = scene.grid;
    const int height = grid.cell.height();
    const int first = row * grid.columns + 1;
    const int last = std::min(first + grid.columns - 1, scene.ubound);
    const QRect band(area.left(), area.top() + row * height, area.width(), height);
    const int picture = scene.At(first).picture;
    bool uniform = last - first + 1 == grid.columns && m_canvas.rect().contains(band);
    for (int i = first; uniform && i <= last; ++i) {
        const PictureElement& element = scene.At(i);
        uniform = element.Shown() && element.picture == picture;
    }
    if (uniform) {
        const uchar* earlier = picture == source.picture ? m_bits + source.top * m_stride : nullptr;
        const uchar* from = ready && picture == grid.picture ? ready : earlier;
        if (CopyRow(band, from, ready != nullptr)) return;
    }
    for (int i = first; i <= last; ++i) {
        const PictureElement& element = scene.At(i);
        if (element.Shown())
            CopyInto(element);
        else
            FillBackground(grid.CellRect(i));
    }
    // The cells after the last element of a short last row.
    const int filled = last - first + 1;
    FillBackground(QRect(area.left() + filled * grid.cell.width(), band.top(),
                         (grid.columns - filled) * grid.cell.width(), height));
    if (ready) FillSides(area, band.top(), height);
    if (uniform && ImageOf(picture).size() == grid.cell.size()) source = RowSource{band.top(), picture};
}

bool Compositor::CopyRow(const QRect& band, const uchar* from, bool wholeBands) {
    if (!from) return false;
    if (wholeBands) {
        std::memcpy(m_bits + band.top() * m_stride, from, static_cast<size_t>(band.height()) * m_stride);
    } else {
        // Only the cells: the sides beside them were filled once for the whole grid.
        const qsizetype offset = static_cast<qsizetype>(band.left()) * 4;
        const size_t rowBytes = static_cast<size_t>(band.width()) * 4;
        const uchar* source = from + offset;
        uchar* to = m_bits + band.top() * m_stride + offset;
        for (int y = 0; y < band.height(); ++y, source += m_stride, to += m_stride)
            std::memcpy(to, source, rowBytes);
    }
    m_bounds |= band;
    return true;
}

const uchar* Compositor::ReadyBand(const PictureGrid& grid, const QRect& area) {
    const QRect whole = m_canvas.rect();
    const int height = grid.cell.height();
    if (grid.picture == 0 || !whole.contains(QRect(area.left(), area.top(), area.width(), height)))
        return nullptr;
    const ReadyBandKey key{grid.picture, area, whole.size(), HasBackground() ? m_background.cacheKey() : 0};
    if (key == m_readyBandKey) return m_readyBand.isNull() ? nullptr : m_readyBand.constBits();
    m_readyBandKey = key;
    m_readyBand = QImage();

    const QImage& tile = ImageOf(grid.picture);
    if (tile.size() != grid.cell.size() || tile.depth() != 32) return nullptr;  // copied as CopyInto copies
    QImage band(whole.width(), height, QImage::Format_RGB32);
    if (band.isNull() || band.bytesPerLine() != m_canvas.bytesPerLine()) return nullptr;
    // The sides: the background beside the first row of cells, which must be the background
    // beside every row of cells for the band to serve them all.
    const qsizetype stride = band.bytesPerLine();
    uchar* bits = band.bits();
    if (HasBackground()) {
        if (!SidesRepeat(area, height)) return nullptr;
        std::memcpy(bits, m_background.constBits() + area.top() * stride,
                    static_cast<size_t>(height) * stride);
    } else {
        band.fill(kSilverPixel);
    }
    // The cells: the picture in the first, then the cells done so far copied after themselves.
    const qsizetype tileStride = tile.bytesPerLine();
    const size_t tileBytes = static_cast<size_t>(grid.cell.width()) * 4;
    const qsizetype offset = static_cast<qsizetype>(area.left()) * 4;
    for (int y = 0; y < height; ++y) {
        uchar* row = bits + y * stride + offset;
        std::memcpy(row, tile.constBits() + y * tileStride, tileBytes);
        for (int done = 1; done < grid.columns;) {
            const int copied = std::min(done, grid.columns - done);
            std::memcpy(row + done * tileBytes, row, static_cast<size_t>(copied) * tileBytes);
            done += copied;
        }
    }
    m_readyBand = band;
    return m_readyBand.constBits();
}

bool Compositor::SidesRepeat(const QRect& area, int height) const {
    const QRect whole = m_canvas.rect();
    const qsizetype stride = m_canvas.bytesPerLine();
    const uchar* background = m_background.constBits();
    const size_t left = static_cast<size_t>(area.left()) * 4;
    const qsizetype rightOffset = static_cast<qsizetype>(area.right() + 1) * 4;
    const size_t right = static_cast<size_t>(whole.width() - area.right() - 1) * 4;
    const int bottom = std::min(area.bottom(), whole.bottom());
    for (int y = area.top() + height; y <= bottom; ++y) {
        const uchar* row = background + y * stride;
        const uchar* model = background + (area.top() + (y - area.top()) % height) * stride;
        if (std::memcmp(row, model, left) != 0 ||
            std::memcmp(row + rightOffset, model + rightOffset, right) != 0)
            return false;
    }
    return true;
}

bool Compositor::HasBackground() const {
    return !m_background.isNull() && m_background.size() == m_canvas.size() &&
           m_background.bytesPerLine() == m_canvas.bytesPerLine();
}

void Compositor::FillSides(const QRect& area, int top, int height) {
    FillBackground(QRect(0, top, area.left(), height));
    FillBackground(QRect(area.right() + 1, top, m_canvas.width() - area.right() - 1, height));
}

void Compositor::FillBackground(const QRect& rect) {
    const QRect target = rect & m_canvas.rect();
    if (target.isEmpty()) return;
    const qsizetype offset = target.y() * m_stride + static_cast<qsizetype>(target.x()) * 4;
    uchar* row = m_bits + offset;
    if (HasBackground()) {
        const uchar* from = m_background.constBits() + offset;
        const size_t bytes = static_cast<size_t>(target.width()) * 4;
        if (target.width() == m_canvas.width() && static_cast<qsizetype>(bytes) == m_stride) {
            // Whole rows lie end to end: one copy.
            std::memcpy(row, from, bytes * static_cast<size_t>(target.height()));
            return;
        }
        for (int y = 0; y < target.height(); ++y, row += m_stride, from += m_stride)
            std::memcpy(row, from, bytes);
        return;
    }
    for (int y = 0; y < target.height(); ++y, row += m_stride) {
        auto* pixel = reinterpret_cast<QRgb*>(row);
        std::fill(pixel, pixel + target.width(), kSilverPixel);
    }
}

const QImage& Compositor::ImageOf(int pictureId) {
    for (const auto& [id, image] : m_images)
        if (id == pictureId) return image;
    m_images.emplace_back(pictureId, LoadBitmapImage(pictureId));
    return m_images.back().second;
}

}  // namespace surface
