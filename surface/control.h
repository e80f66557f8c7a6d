// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The base of the game's composite controls: a silver drawing surface with one-pixel lines,
// twips per pixel, and the persisted-property requests.
#pragma once

#include "propertybag.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QWidget>

#include <cstdint>

class QPainter;

namespace surface {

// Silver (192, 192, 192): the background of every game control, whatever the desktop theme,
// since the artwork is drawn against it.
inline const QColor kSilver(192, 192, 192);
inline const QColor kDarkGrey(128, 128, 128);
inline const QColor kWhite(255, 255, 255);

class CompositeControl : public QWidget {
    Q_OBJECT
public:
    explicit CompositeControl(QWidget* parent = nullptr);

    // Persisted properties. A control is either created new (InitProperties) or from a saved
    // layout (ReadProperties); WriteProperties saves it. Setters mark their key changed.
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag& bag) { Q_UNUSED(bag); }
    virtual void WriteProperties(PropertyBag& bag) const { Q_UNUSED(bag); }
    bool IsPropertyChanged(const QString& key) const { return m_changed.contains(key); }
    void ClearChangedProperties() { m_changed.clear(); }

    // Clears the whole surface to the background colour.
    static void ClearSurface(QPainter& painter, const QRect& rect);
    // A one-pixel line from (x1, y1) towards (x2, y2); as with the platform's line, the end
    // point itself is not drawn. Horizontal and vertical lines are exact to the pixel.
    static void Line(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color);

protected:
    void PropertyChanged(const QString& key) { m_changed.insert(key); }

private:
    QSet<QString> m_changed;
};

}  // namespace surface
