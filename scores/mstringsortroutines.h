// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Sorting arrays of texts in place, stably, by character code or ignoring letter case.
#pragma once

#include <QString>
#include <QStringList>

namespace MStringSortRoutines {

// Sorts Items in place over its whole index range: ascending when Ascending is true, descending
// otherwise; by UTF-16 character code when CaseSensitive is true, otherwise by case-folded
// character code (as Qt::CaseInsensitive compares; the locale's collation plays no part).
// Equal entries keep their relative order. The result is always the one a plain insertion sort
// gives over the whole range; short ranges are sorted by insertion directly, longer ones by
// std::stable_sort over the same comparison, so the time grows as n log n.
void SortStrings(QStringList& Items, bool Ascending, bool CaseSensitive);

// -1, 0 or 1 as a is before, equal to or after b under CompareMode (0 or 1, as above).
int CompareStrings(const QString& a, const QString& b, int CompareMode);

}  // namespace MStringSortRoutines
