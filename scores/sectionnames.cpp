// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "sectionnames.h"

namespace SectionNames {

QString Separated(const QString& prefix, const FieldSize& size) {
    return prefix + QString::number(size.Rows) + QLatin1Char('x') + QString::number(size.Cols) +
           QLatin1Char('x') + QString::number(size.Bombs);
}

QString Joined(const QString& prefix, const FieldSize& size) {
    return prefix + QString::number(size.Rows) + QString::number(size.Cols) + QString::number(size.Bombs);
}

}  // namespace SectionNames
