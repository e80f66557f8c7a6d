// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A saved layout of named properties, kept by a control's owner.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

namespace surface {

// Restore reads a key with a default; save writes a key with a default, and a value equal to its
// default is not stored (an earlier stored value for the key is dropped).
class PropertyBag {
public:
    QVariant ReadProperty(const QString& key, const QVariant& defaultValue) const {
        auto it = m_values.find(key);
        return it == m_values.end() ? defaultValue : *it;
    }
    void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue) {
        if (value == defaultValue)
            m_values.remove(key);
        else
            m_values.insert(key, value);
    }
    bool Contains(const QString& key) const { return m_values.contains(key); }
    bool IsEmpty() const { return m_values.isEmpty(); }

private:
    QMap<QString, QVariant> m_values;
};

}  // namespace surface
