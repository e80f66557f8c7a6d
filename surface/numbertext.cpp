// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "numbertext.h"

#include "checked.h"

#include <QLocale>
#include <QMetaType>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace surface {

std::optional<double> ReadNumber(const QString& text) {
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?")));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch()) return std::nullopt;
    // The C locale reads a point as the decimal point whatever the player's locale. A text of
    // the right form that it refuses is out of range: it then gives the infinity of the sign for
    // a number too large and zero for one too small.
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok && !std::isinf(value)) return 0.0;
    return value;
}

int32_t ToLong(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? fuse::kTrue : fuse::kFalse;
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return fuse::ToInt32(value.toLongLong());
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong unsignedValue = value.toULongLong();
            if (unsignedValue > static_cast<qulonglong>(std::numeric_limits<int32_t>::max()))
                throw fuse::OverflowError("32-bit overflow: " + std::to_string(unsignedValue));
            return static_cast<int32_t>(unsignedValue);
        }
        case QMetaType::Float:
        case QMetaType::Double:
            return fuse::RoundToInt32(value.toDouble());
        case QMetaType::QString:
        case QMetaType::QByteArray: {
            const QString text = value.toString();
            const std::optional<double> number = ReadNumber(text);
            if (!number) throw std::invalid_argument("not a number: \"" + text.toStdString() + "\"");
            return fuse::RoundToInt32(*number);
        }
        default:
            throw std::invalid_argument(value.isValid() ? "not a number" : "no value given");
    }
}

}  // namespace surface
