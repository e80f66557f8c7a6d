// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "picturearray.h"

#include "bitmaps.h"
#include "control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace surface {

namespace {

constexpr size_t kTileRowBytes = 16 * 4;
const QRgb kSilverPixel = kSilver.rgb();

int16_t ButtonMask(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int16_t ShiftMask(Qt::KeyboardModifiers modifiers) {
    int16_t mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= 1;
    if (modifiers & Qt::ControlModifier) mask |= 2;
    if (modifiers & Qt::AltModifier) mask |= 4;
    return mask;
}

}  // namespace

PictureArray::PictureArray(QWidget* owner) : QObject(owner), m_owner(owner) {
    m_elements.resize(1);
    m_elements[0].exists = true;
    owner->installEventFilter(this);
}

PictureArray::Element& PictureArray::At(int index) {
    return const_cast<Element&>(static_cast<const PictureArray*>(this)->At(index));
}

const PictureArray::Element& PictureArray::At(int index) const {
    if (index < 0 || index >= static_cast<int>(m_elements.size()) ||
        !m_elements[static_cast<size_t>(index)].exists)
        throw std::out_of_range("no picture element " + std::to_string(index));
    return m_elements[static_cast<size_t>(index)];
}

bool PictureArray::Exists(int index) const {
    return index >= 0 && index < static_cast<int>(m_elements.size()) &&
           m_elements[static_cast<size_t>(index)].exists;
}

int PictureArray::UBound() const { return m_ubound; }

void PictureArray::Load(int index) {
    if (index <= 0) throw std::out_of_range("element 0 exists from the start");
    if (Exists(index))
        throw std::invalid_argument("picture element " + std::to_string(index) + " already exists");
    if (index >= static_cast<int>(m_elements.size())) m_elements.resize(static_cast<size_t>(index) + 1);
    Element copy = m_elements[0];
    copy.visible = false;
    copy.inCell = false;
    m_elements[static_cast<size_t>(index)] = copy;
    m_elsewhere.push_back(index);
    if (index > m_ubound) m_ubound = index;
    Place(index);
}

void PictureArray::Unload(int index) {
    if (index == 0) throw std::out_of_range("element 0 cannot be destroyed");
    Element& element = At(index);
    Touch(index);
    Repaint(element);
    if (!element.inCell) {
        const auto it = std::find(m_elsewhere.rbegin(), m_elsewhere.rend(), index);
        if (it != m_elsewhere.rend()) m_elsewhere.erase(std::next(it).base());
    }
    element = Element{};
    if (m_capture == index) m_capture = -1;
    if (m_leftPress == index) m_leftPress = -1;
    while (m_ubound > 0 && !m_elements[static_cast<size_t>(m_ubound)].exists) --m_ubound;
    if (m_ubound == 0) m_elements.resize(1);
}

void PictureArray::SetPicture(int index, int pictureId) {
    Element& element = At(index);
    if (element.picture == pictureId) return;
    const QPixmap* pixmap = pictureId == 0 ? nullptr : PixmapOf(pictureId);
    Touch(index);
    element.picture = pictureId;
    element.pixmap = pixmap;
    Repaint(element);
}

int PictureArray::Picture(int index) const { return At(index).picture; }

void PictureArray::Move(int index, int left, int top) {
    Element& element = At(index);
    Move(index, left, top, element.rect.width(), element.rect.height());
}

void PictureArray::Move(int index, int left, int top, int width, int height) {
    Element& element = At(index);
    const QRect rect(left, top, width, height);
    if (rect == element.rect) return;
    Touch(index);
    Repaint(element);
    element.rect = rect;
    Place(index);
    Repaint(element);
}

QRect PictureArray::CellRect(int index) const {
    if (m_columns <= 0 || index < 1) return QRect();
    const int n = index - 1;
    return QRect(m_cell.left() + n % m_columns * m_cell.width(),
                 m_cell.top() + n / m_columns * m_cell.height(), m_cell.width(), m_cell.height());
}

void PictureArray::Place(int index) {
    if (index == 0) return;  // the template belongs to no cell
    Element& element = m_elements[static_cast<size_t>(index)];
    const bool inCell = m_columns > 0 && !element.rect.isEmpty() && element.rect == CellRect(index);
    if (inCell == element.inCell) return;
    element.inCell = inCell;
    if (!inCell) {
        m_elsewhere.push_back(index);
        return;
    }
    // Usually the element placed last: search from the back.
    const auto it = std::find(m_elsewhere.rbegin(), m_elsewhere.rend(), index);
    if (it != m_elsewhere.rend()) m_elsewhere.erase(std::next(it).base());
}

void PictureArray::LayOutGrid(int count, int columns, const QRect& first, int pictureId) {
    if (count < 0 || columns < 1) throw std::invalid_argument("a grid needs a count and columns");
    const QPixmap* pixmap = pictureId == 0 ? nullptr : PixmapOf(pictureId);
    m_cell = first;
    m_columns = columns;
    m_gridPicture = pictureId;
    const Element tile = m_elements[0];
    m_elements.resize(static_cast<size_t>(count) + 1);
    m_elsewhere.clear();
    for (int i = 1; i <= count; ++i) {
        Element& element = m_elements[static_cast<size_t>(i)];
        if (!element.exists) element = tile;
        element.exists = true;
        element.visible = true;
        element.picture = pictureId;
        element.pixmap = pixmap;
        element.rect = CellRect(i);
        element.inCell = !element.rect.isEmpty();
        if (!element.inCell) m_elsewhere.push_back(i);
    }
    m_ubound = count;
    m_capture = -1;
    m_leftPress = -1;
    if (m_composed) SetComposed(true);
    m_owner->update();
}

void PictureArray::SetVisible(int index, bool visible) {
    Element& element = At(index);
    if (element.visible == visible) return;
    Touch(index);
    element.visible = visible;
    if (index == 0) return;  // the template is never drawn
    m_owner->update(element.rect);
}

bool PictureArray::Visible(int index) const { return At(index).visible; }

QRect PictureArray::Geometry(int index) const { return At(index).rect; }

void PictureArray::Repaint(const Element& element) {
    if (!element.visible || element.rect.isEmpty()) return;
    if (!m_owner->isVisible() || !m_owner->updatesEnabled()) return;  // nothing to repaint yet
    // A few changes between two paints repaint exactly their rectangles. Past them one growing
    // rectangle around every change is handed on instead: merging thousands of tile rectangles
    // into the window system's pending region (a flood) costs far more than repainting the
    // rectangle around them.
    m_pendingBounds |= element.rect;
    if (++m_pendingChanges <= kExactRepaints) {
        m_owner->update(element.rect);
    } else if (m_pendingBounds != m_passedBounds) {
        m_passedBounds = m_pendingBounds;
        m_owner->update(m_passedBounds);
    }
}

void PictureArray::SetComposed(bool composed) {
    m_composed = composed;
    m_recompose = true;
    m_clear.clear();
    m_changed.clear();
    if (!composed) m_canvas = QImage();
}

void PictureArray::Touch(int index) {
    if (!m_composed || index == 0 || m_recompose) return;
    const Element& element = m_elements[static_cast<size_t>(index)];
    if (element.visible && element.pixmap) m_clear.push_back(element.rect);
    m_changed.push_back(index);
    // Past one change for every fourth element a fresh composition is cheaper than the list: it
    // copies whole rows where tiles look alike, the list clears and copies tile by tile.
    if (m_changed.size() > static_cast<size_t>(m_ubound) / 4 + 16) {
        m_recompose = true;
        m_clear.clear();
        m_changed.clear();
    }
}

void PictureArray::CopyInto(const Element& element, uchar* canvas, qsizetype stride) const {
    const QImage& image = ImageOf(element.picture);
    const QRect target = element.rect & m_canvas.rect();
    if (target.isEmpty()) return;
    if (element.rect.size() != image.size()) {
        // A picture drawn at another size than its own: scaled as a direct paint scales it.
        QPainter painter(&m_canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(element.rect, image);
        m_bounds |= target;
        return;
    }
    const qsizetype sourceStride = image.bytesPerLine();
    const uchar* from = image.constBits() + (target.y() - element.rect.y()) * sourceStride +
                        static_cast<qsizetype>(target.x() - element.rect.x()) * 4;
    uchar* to = canvas + target.y() * stride + static_cast<qsizetype>(target.x()) * 4;
    const size_t bytes = static_cast<size_t>(target.width()) * 4;
    if (bytes == kTileRowBytes) {
        // The common case, a whole 16-pixel tile: a copy of known size compiles to a few moves.
        for (int row = 0; row < target.height(); ++row, from += sourceStride, to += stride)
            std::memcpy(to, from, kTileRowBytes);
    } else {
        for (int row = 0; row < target.height(); ++row, from += sourceStride, to += stride)
            std::memcpy(to, from, bytes);
    }
    m_bounds |= target;
}

void PictureArray::Compose() const {
    const QSize size = m_owner->size();
    if (m_canvas.size() != size) {
        m_canvas = QImage(size, QImage::Format_RGB32);
        m_recompose = true;
    }
    if (m_canvas.isNull()) return;
    uchar* canvas = m_canvas.bits();
    const qsizetype stride = m_canvas.bytesPerLine();
    if (m_recompose) {
        m_bounds = QRect();
        if (!ComposeGrid(canvas, stride)) {
            FillBackground(m_canvas.rect(), canvas, stride);
            for (int i = 1; i <= m_ubound; ++i) {
                const Element& element = m_elements[static_cast<size_t>(i)];
                if (element.exists && element.visible && element.pixmap) CopyInto(element, canvas, stride);
            }
        }
    } else {
        for (const QRect& place : m_clear) FillBackground(place, canvas, stride);
        for (int index : m_changed) {
            if (index > m_ubound) continue;
            const Element& element = m_elements[static_cast<size_t>(index)];
            if (element.exists && element.visible && element.pixmap) CopyInto(element, canvas, stride);
        }
    }
    m_recompose = false;
    m_clear.clear();
    m_changed.clear();
}

bool PictureArray::ComposeGrid(uchar* canvas, qsizetype stride) const {
    if (m_columns <= 0 || m_cell.isEmpty()) return false;
    for (int index : m_elsewhere) {
        const Element& element = m_elements[static_cast<size_t>(index)];
        if (element.visible && element.pixmap) return false;
    }
    const QRect whole = m_canvas.rect();
    const int width = m_cell.width(), height = m_cell.height();
    const int rows = (m_ubound + m_columns - 1) / m_columns;
    const QRect area(m_cell.left(), m_cell.top(), m_columns * width, rows * height);
    // The background above and below the grid.
    FillBackground(QRect(0, 0, whole.width(), area.top()), canvas, stride);
    FillBackground(QRect(0, area.bottom() + 1, whole.width(), whole.height() - area.bottom() - 1), canvas,
                   stride);

    // Where the background beside the grid is alike in every row of cells (the sides of a frame),
    // a row of cells is copied together with its sides, as one block of whole canvas rows.
    const uchar* ready = ReadyBand(area);
    const bool wholeBands = ready != nullptr;
    const auto fillSides = [&](int top, int bandHeight) {
        FillBackground(QRect(0, top, area.left(), bandHeight), canvas, stride);
        FillBackground(QRect(area.right() + 1, top, whole.width() - area.right() - 1, bandHeight), canvas,
                       stride);
    };
    if (!wholeBands) fillSides(area.top(), area.height());

    // A row whose tiles all show one picture is a copy of an earlier such row, or of the ready
    // row of the layout's picture: one long copy instead of one short copy per tile. A fresh
    // field is all covered rows.
    int sourceTop = 0;
    int sourcePicture = -1;
    const size_t rowBytes = static_cast<size_t>(area.width()) * 4;
    const size_t bandBytes = static_cast<size_t>(height) * static_cast<size_t>(stride);
    for (int r = 0; r < rows; ++r) {
        const int first = r * m_columns + 1;
        const int last = std::min(first + m_columns - 1, m_ubound);
        const QRect band(area.left(), area.top() + r * height, area.width(), height);
        const int picture = m_elements[static_cast<size_t>(first)].picture;
        bool uniform = last - first + 1 == m_columns && whole.contains(band);
        for (int i = first; uniform && i <= last; ++i) {
            const Element& element = m_elements[static_cast<size_t>(i)];
            uniform = element.exists && element.visible && element.pixmap && element.picture == picture;
        }
        if (uniform && wholeBands) {
            const uchar* from = picture == m_gridPicture   ? ready
                                : picture == sourcePicture ? canvas + sourceTop * stride
                                                           : nullptr;
            if (from) {
                std::memcpy(canvas + band.top() * stride, from, bandBytes);
                m_bounds |= band;
                continue;
            }
        } else if (uniform && picture == sourcePicture) {
            const qsizetype offset = static_cast<qsizetype>(band.left()) * 4;
            for (int y = 0; y < height; ++y)
                std::memcpy(canvas + (band.top() + y) * stride + offset,
                            canvas + (sourceTop + y) * stride + offset, rowBytes);
            m_bounds |= band;
            continue;
        }
        for (int i = first; i <= last; ++i) {
            const Element& element = m_elements[static_cast<size_t>(i)];
            if (element.exists && element.visible && element.pixmap)
                CopyInto(element, canvas, stride);
            else
                FillBackground(CellRect(i), canvas, stride);
        }
        // The cells after the last element of a short last row.
        FillBackground(QRect(area.left() + (last - first + 1) * width, band.top(),
                             (m_columns - (last - first + 1)) * width, height),
                       canvas, stride);
        if (wholeBands) fillSides(band.top(), height);
        if (uniform && ImageOf(picture).size() == m_cell.size()) {
            sourceTop = band.top();
            sourcePicture = picture;
        }
    }
    return true;
}

const uchar* PictureArray::ReadyBand(const QRect& area) const {
    const QRect whole = m_canvas.rect();
    const int height = m_cell.height();
    const QRect first(area.left(), area.top(), area.width(), height);
    if (m_gridPicture == 0 || !whole.contains(first)) return nullptr;
    const ReadyBandKey key{m_gridPicture, area, whole.size(), HasBackground() ? m_background.cacheKey() : 0};
    if (key == m_readyBandKey) return m_readyBand.isNull() ? nullptr : m_readyBand.constBits();
    m_readyBandKey = key;
    m_readyBand = QImage();

    const QImage& tile = ImageOf(m_gridPicture);
    const qsizetype stride = m_canvas.bytesPerLine();
    if (tile.size() != m_cell.size() || tile.depth() != 32) return nullptr;  // copied as CopyInto copies
    QImage band(whole.width(), height, QImage::Format_RGB32);
    if (band.isNull() || band.bytesPerLine() != stride) return nullptr;

    // The sides: the background beside the first row of cells, which must be the background
    // beside every row of cells for the band to serve them all.
    uchar* bits = band.bits();
    if (HasBackground()) {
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
                return nullptr;
        }
        std::memcpy(bits, background + area.top() * stride, static_cast<size_t>(height) * stride);
    } else {
        band.fill(kSilverPixel);
    }

    // The cells: the picture in the first, then the cells done so far copied after themselves.
    const qsizetype tileStride = tile.bytesPerLine();
    const size_t tileBytes = static_cast<size_t>(m_cell.width()) * 4;
    const qsizetype offset = static_cast<qsizetype>(area.left()) * 4;
    for (int y = 0; y < height; ++y) {
        uchar* row = bits + y * stride + offset;
        std::memcpy(row, tile.constBits() + y * tileStride, tileBytes);
        for (int done = 1; done < m_columns;) {
            const int copied = std::min(done, m_columns - done);
            std::memcpy(row + done * tileBytes, row, static_cast<size_t>(copied) * tileBytes);
            done += copied;
        }
    }
    m_readyBand = band;
    return m_readyBand.constBits();
}

bool PictureArray::HasBackground() const {
    return !m_background.isNull() && m_background.size() == m_canvas.size() &&
           m_background.bytesPerLine() == m_canvas.bytesPerLine();
}

void PictureArray::SetBackground(const QImage& background) {
    m_background = background.convertToFormat(QImage::Format_RGB32);
    m_recompose = true;
    m_clear.clear();
    m_changed.clear();
}

void PictureArray::FillBackground(const QRect& rect, uchar* canvas, qsizetype stride) const {
    const QRect target = rect & m_canvas.rect();
    if (target.isEmpty()) return;
    const qsizetype offset = target.y() * stride + static_cast<qsizetype>(target.x()) * 4;
    uchar* row = canvas + offset;
    if (HasBackground()) {
        const uchar* from = m_background.constBits() + offset;
        const size_t bytes = static_cast<size_t>(target.width()) * 4;
        if (target.width() == m_canvas.width() && static_cast<qsizetype>(bytes) == stride) {
            // Whole rows lie end to end: one copy.
            std::memcpy(row, from, bytes * static_cast<size_t>(target.height()));
            return;
        }
        for (int y = 0; y < target.height(); ++y, row += stride, from += stride)
            std::memcpy(row, from, bytes);
        return;
    }
    for (int y = 0; y < target.height(); ++y, row += stride) {
        auto* pixel = reinterpret_cast<QRgb*>(row);
        std::fill(pixel, pixel + target.width(), kSilverPixel);
    }
}

// The picture store keeps its entries in place, so the pixmaps of the few looks in use are
// looked up once instead of on every change.
const QPixmap* PictureArray::PixmapOf(int pictureId) {
    for (const auto& [id, pixmap] : m_pixmaps)
        if (id == pictureId) return pixmap;
    const QPixmap* pixmap = &LoadBitmap(pictureId);
    m_pixmaps.emplace_back(pictureId, pixmap);
    return pixmap;
}

const QImage& PictureArray::ImageOf(int pictureId) const {
    for (const auto& [id, image] : m_images)
        if (id == pictureId) return image;
    m_images.emplace_back(pictureId, LoadBitmapImage(pictureId));
    return m_images.back().second;
}

QRect PictureArray::PaintedArea() const {
    if (!m_composed) return QRect();
    Compose();
    return HasBackground() ? m_canvas.rect() : m_bounds;
}

void PictureArray::Paint(QPainter& painter, const QRect& exposed) const {
    m_pendingChanges = 0;
    m_pendingBounds = QRect();
    m_passedBounds = QRect();
    if (m_composed) {
        const QRect area = exposed & PaintedArea();
        if (!area.isEmpty()) painter.drawImage(area, m_canvas, area);
        return;
    }
    // Element 0 is the template and is never drawn.
    for (int i = 1; i <= m_ubound; ++i) {
        const Element& element = m_elements[static_cast<size_t>(i)];
        if (!element.exists || !element.visible || !element.pixmap) continue;
        if (!element.rect.intersects(exposed)) continue;
        painter.drawPixmap(element.rect, *element.pixmap);
    }
}

int PictureArray::ElementAt(const QPoint& point) const {
    int found = -1;
    if (m_columns > 0 && !m_cell.isEmpty() && point.x() >= m_cell.left() && point.y() >= m_cell.top()) {
        const long long col = (point.x() - m_cell.left()) / m_cell.width();
        const long long row = (point.y() - m_cell.top()) / m_cell.height();
        const long long index = row * m_columns + col + 1;
        if (col < m_columns && index <= m_ubound) {
            const Element& element = m_elements[static_cast<size_t>(index)];
            if (element.exists && element.inCell && element.visible) found = static_cast<int>(index);
        }
    }
    for (int index : m_elsewhere) {
        const Element& element = m_elements[static_cast<size_t>(index)];
        if (index > found && element.visible && element.rect.contains(point)) found = index;
    }
    return found;
}

bool PictureArray::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_owner) return false;
    const QEvent::Type type = event->type();
    const bool mouseButton = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                             type == QEvent::MouseButtonRelease;
    if (mouseButton && !m_owner->isEnabled()) {
        // A disabled control takes no mouse input, whatever Qt hands to its event filters.
        m_capture = -1;
        m_leftPress = -1;
        return true;
    }
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int16_t button = ButtonMask(mouse->button());
            if (button == 0) return true;
            const QPoint pos = mouse->position().toPoint();
            // A press with no other button held starts a new capture.
            if ((mouse->buttons() & ~mouse->button()) == Qt::NoButton || !Exists(m_capture))
                m_capture = ElementAt(pos);
            if (m_capture < 0) return true;
            if (button == 1) m_leftPress = m_capture;
            const QRect rect = Geometry(m_capture);
            emit MouseDown(m_capture, button, ShiftMask(mouse->modifiers()),
                           static_cast<float>(mouse->position().x() - rect.left()),
                           static_cast<float>(mouse->position().y() - rect.top()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int16_t button = ButtonMask(mouse->button());
            const int target = m_capture;
            if (mouse->buttons() == Qt::NoButton) m_capture = -1;
            if (button == 0 || !Exists(target)) return true;
            const QRect rect = Geometry(target);
            const bool inside = rect.contains(mouse->position().toPoint());
            const bool click = button == 1 && m_leftPress == target && inside;
            if (button == 1) m_leftPress = -1;
            emit MouseUp(target, button, ShiftMask(mouse->modifiers()),
                         static_cast<float>(mouse->position().x() - rect.left()),
                         static_cast<float>(mouse->position().y() - rect.top()));
            if (click && Exists(target)) emit Click(target);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace surface
