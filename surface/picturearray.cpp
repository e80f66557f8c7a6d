// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "picturearray.h"

#include "bitmaps.h"
#include "control.h"
#include "mousemasks.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace surface {

namespace {

int16_t ButtonMask(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return button::kLeft;
        case Qt::RightButton:
            return button::kRight;
        case Qt::MiddleButton:
            return button::kMiddle;
        default:
            return button::kNone;
    }
}

int16_t ShiftMask(Qt::KeyboardModifiers modifiers) {
    int16_t mask = shift::kNone;
    if (modifiers & Qt::ShiftModifier) mask |= shift::kShift;
    if (modifiers & Qt::ControlModifier) mask |= shift::kCtrl;
    if (modifiers & Qt::AltModifier) mask |= shift::kAlt;
    return mask;
}

}  // namespace

PictureArray::PictureArray(QWidget* owner) : QObject(owner), m_owner(owner) {
    m_elements.resize(1);
    m_elements[0].exists = true;
    owner->installEventFilter(this);
}

PictureElement& PictureArray::At(int index) {
    return const_cast<PictureElement&>(static_cast<const PictureArray*>(this)->At(index));
}

const PictureElement& PictureArray::At(int index) const {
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
    PictureElement copy = m_elements[0];
    copy.visible = false;
    copy.inCell = false;
    m_elements[static_cast<size_t>(index)] = copy;
    m_elsewhere.push_back(index);
    if (index > m_ubound) m_ubound = index;
    Place(index);
}

void PictureArray::Unload(int index) {
    if (index == 0) throw std::out_of_range("element 0 cannot be destroyed");
    PictureElement& element = At(index);
    Touch(index);
    Repaint(element);
    if (!element.inCell) {
        const auto it = std::find(m_elsewhere.rbegin(), m_elsewhere.rend(), index);
        if (it != m_elsewhere.rend()) m_elsewhere.erase(std::next(it).base());
    }
    element = PictureElement{};
    if (m_capture == index) m_capture = -1;
    if (m_leftPress == index) m_leftPress = -1;
    while (m_ubound > 0 && !m_elements[static_cast<size_t>(m_ubound)].exists) --m_ubound;
    if (m_ubound == 0) m_elements.resize(1);
}

void PictureArray::SetPicture(int index, int pictureId) {
    PictureElement& element = At(index);
    if (element.picture == pictureId) return;
    const QPixmap* pixmap = pictureId == 0 ? nullptr : PixmapOf(pictureId);
    Touch(index);
    element.picture = pictureId;
    element.pixmap = pixmap;
    Repaint(element);
}

int PictureArray::Picture(int index) const { return At(index).picture; }

void PictureArray::Move(int index, int left, int top) {
    PictureElement& element = At(index);
    Move(index, left, top, element.rect.width(), element.rect.height());
}

void PictureArray::Move(int index, int left, int top, int width, int height) {
    PictureElement& element = At(index);
    const QRect rect(left, top, width, height);
    if (rect == element.rect) return;
    Touch(index);
    Repaint(element);
    element.rect = rect;
    Place(index);
    Repaint(element);
}

void PictureArray::Place(int index) {
    if (index == 0) return;  // the template belongs to no cell
    PictureElement& element = m_elements[static_cast<size_t>(index)];
    const bool inCell =
        m_grid.columns > 0 && !element.rect.isEmpty() && element.rect == m_grid.CellRect(index);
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
    m_grid = PictureGrid{first, columns, pictureId};
    const PictureElement tile = m_elements[0];
    m_elements.resize(static_cast<size_t>(count) + 1);
    m_elsewhere.clear();
    for (int i = 1; i <= count; ++i) {
        PictureElement& element = m_elements[static_cast<size_t>(i)];
        if (!element.exists) element = tile;
        element.exists = true;
        element.visible = true;
        element.picture = pictureId;
        element.pixmap = pixmap;
        element.rect = m_grid.CellRect(i);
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
    PictureElement& element = At(index);
    if (element.visible == visible) return;
    Touch(index);
    element.visible = visible;
    if (index == 0) return;  // the template is never drawn
    m_owner->update(element.rect);
}

bool PictureArray::Visible(int index) const { return At(index).visible; }

QRect PictureArray::Geometry(int index) const { return At(index).rect; }

void PictureArray::Repaint(const PictureElement& element) {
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
    if (composed)
        m_compositor.Restart();
    else
        m_compositor.Release();
}

void PictureArray::SetBackground(const QImage& background) { m_compositor.SetBackground(background); }

void PictureArray::Touch(int index) {
    if (!m_composed || index == 0) return;
    m_compositor.Touch(m_elements[static_cast<size_t>(index)], index, m_ubound);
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

void PictureArray::Compose() {
    m_compositor.Compose(PictureScene{m_elements, m_ubound, m_grid, m_elsewhere}, m_owner->size());
}

QRect PictureArray::PaintedArea() {
    if (!m_composed) return QRect();
    Compose();
    return m_compositor.Covered();
}

void PictureArray::Paint(QPainter& painter, const QRect& exposed) {
    m_pendingChanges = 0;
    m_pendingBounds = QRect();
    m_passedBounds = QRect();
    if (m_composed) {
        const QRect area = exposed & PaintedArea();
        if (!area.isEmpty()) painter.drawImage(area, m_compositor.Canvas(), area);
        return;
    }
    // Element 0 is the template and is never drawn.
    for (int i = 1; i <= m_ubound; ++i) {
        const PictureElement& element = m_elements[static_cast<size_t>(i)];
        if (!element.exists || !element.visible || !element.pixmap) continue;
        if (!element.rect.intersects(exposed)) continue;
        painter.drawPixmap(element.rect, *element.pixmap);
    }
}

int PictureArray::ElementAt(const QPoint& point) const {
    int found = -1;
    const QRect& cell = m_grid.cell;
    if (m_grid.Exists() && point.x() >= cell.left() && point.y() >= cell.top()) {
        const long long col = (point.x() - cell.left()) / cell.width();
        const long long row = (point.y() - cell.top()) / cell.height();
        const long long index = row * m_grid.columns + col + 1;
        if (col < m_grid.columns && index <= m_ubound) {
            const PictureElement& element = m_elements[static_cast<size_t>(index)];
            if (element.exists && element.inCell && element.visible) found = static_cast<int>(index);
        }
    }
    for (int index : m_elsewhere) {
        const PictureElement& element = m_elements[static_cast<size_t>(index)];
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
            if (button == button::kNone) return true;
            const QPoint pos = mouse->position().toPoint();
            // A press with no other button held starts a new capture.
            if ((mouse->buttons() & ~mouse->button()) == Qt::NoButton || !Exists(m_capture))
                m_capture = ElementAt(pos);
            if (m_capture < 0) return true;
            if (button == button::kLeft) m_leftPress = m_capture;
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
            if (button == button::kNone || !Exists(target)) return true;
            const QRect rect = Geometry(target);
            const bool inside = rect.contains(mouse->position().toPoint());
            const bool click = button == button::kLeft && m_leftPress == target && inside;
            if (button == button::kLeft) m_leftPress = -1;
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

#include "moc_picturearray.cpp"
