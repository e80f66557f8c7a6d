// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The names of the settings store's per-size sections: a prefix and a field size.
#pragma once

#include "fieldsize.h"

#include <QString>

namespace SectionNames {

// prefix + rows + "x" + columns + "x" + bombs, e.g. "Statistics8x8x10", "LogicBestTimes16x30x99".
// No two sizes share such a name. Every per-size section is named so, except the best-times
// sections of ordinary fields.
QString Separated(const QString& prefix, const FieldSize& size);

// prefix + rows + columns + bombs with nothing between them, e.g. "BestTimes8810": the form the
// best-times sections keep, because stored files rely on it, and the form the statistics were
// first stored in. Two sizes can share such a name: 8 × 18 and 81 × 8 with 10 bombs are both
// prefix + "81810".
QString Joined(const QString& prefix, const FieldSize& size);

}  // namespace SectionNames
