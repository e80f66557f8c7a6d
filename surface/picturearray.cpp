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
    m_elements[static_cast<size_t>(index)] = copy;
    if (index > m_ubound) m_ubound = index;
}

void PictureArray::Unload(int index) {
    if (index == 0) throw std::out_of_range("element 0 cannot be destroyed");
    Element& element = At(index);
    Touch(index);
    Repaint(element);
    element = Element{};
    if (m_capture == index) m_capture = -1;
    if (m_leftPress == index) m_leftPress = -1;
    while (m_ubound > 0 && !m_elements[static_cast<size_t>(m_ubound)].exists) --m_ubound;
    if (m_ubound == 0) m_elements.resize(1);
}

void PictureArray::SetPicture(int index, int pictureId) {
    Element& element = At(index);
    if (element.picture == pictureId) return;
    const QPixmap* pixmap = pictureId == 0 ? nullptr : &LoadBitmap(pictureId);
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
    Repaint(element);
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
    if (element.visible && !element.rect.isEmpty()) m_owner->update(element.rect);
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
    // Past one change per element a fresh composition is cheaper than the list.
    if (m_changed.size() > static_cast<size_t>(m_ubound) + 16) {
        m_recompose = true;
        m_clear.clear();
        m_changed.clear();
    }
}

void PictureArray::CopyInto(const Element& element, uchar* canvas, qsizetype stride) const {
    const QImage& image = LoadBitmapImage(element.picture);
    if (element.rect.size() != image.size()) {
        QPainter painter(&m_canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(element.rect, image);
        return;
    }
    const QRect target = element.rect & m_canvas.rect();
    if (target.isEmpty()) return;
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
        m_canvas.fill(kSilver);
        m_bounds = QRect();
        for (int i = 1; i <= m_ubound; ++i) {
            const Element& element = m_elements[static_cast<size_t>(i)];
            if (element.exists && element.visible && element.pixmap) CopyInto(element, canvas, stride);
        }
    } else {
        for (const QRect& place : m_clear) {
            const QRect target = place & m_canvas.rect();
            uchar* row = canvas + target.y() * stride + static_cast<qsizetype>(target.x()) * 4;
            for (int y = 0; y < target.height(); ++y, row += stride) {
                auto* pixel = reinterpret_cast<QRgb*>(row);
                std::fill(pixel, pixel + target.width(), kSilverPixel);
            }
        }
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

void PictureArray::Paint(QPainter& painter, const QRect& exposed) const {
    if (m_composed) {
        Compose();
        const QRect area = exposed & m_bounds;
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
    for (int i = m_ubound; i >= 1; --i) {
        const Element& element = m_elements[static_cast<size_t>(i)];
        if (element.exists && element.visible && element.rect.contains(point)) return i;
    }
    return -1;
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
