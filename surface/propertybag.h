// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A saved layout of named properties, kept by a control's owner.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace surface {

// One property of a control's saved layout: the key it is stored under, its default (a flag's as
// -1 for true or 0 for false) and the description the control gives the property (empty where
// it gives none).
struct LayoutProperty {
    const char* Key;
    int32_t Default;
    // Stays although the game never reads it: the saved layout documents each property with it.
    const char* Description;
    QString Name() const { return QString::fromLatin1(Key); }
};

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
    // Flags are stored as the 16-bit values -1 (true) and 0 (false); any stored value that is
    // not zero reads as true.
    bool ReadFlag(const QString& key, bool defaultValue) const {
        return ReadProperty(key, FlagValue(defaultValue)).toInt() != 0;
    }
    void WriteFlag(const QString& key, bool value, bool defaultValue) {
        WriteProperty(key, FlagValue(value), FlagValue(defaultValue));
    }
    static QVariant FlagValue(bool value) { return QVariant::fromValue<int16_t>(value ? -1 : 0); }

    bool Contains(const QString& key) const { return m_values.contains(key); }
    bool IsEmpty() const { return m_values.isEmpty(); }
    // The stored keys, in sorted order.
    QStringList Keys() const { return m_values.keys(); }

private:
    QMap<QString, QVariant> m_values;
};

}  // namespace surface
