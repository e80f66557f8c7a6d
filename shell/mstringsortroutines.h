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
// Equal entries keep their relative order. The result is always the one InsertionSortRange gives
// over the whole range; short ranges are sorted by it directly, longer ones in short runs that are
// then merged, so the time grows as n log n.
void SortStrings(QStringList& Items, bool Ascending, bool CaseSensitive);

// The worker of SortStrings: a plain insertion sort of Items[First..Last]. Order is 1 for
// ascending, -1 for descending; CompareMode 0 compares by character code, 1 ignores case. An entry
// moves past another only while their comparison gives exactly Order, which keeps it stable.
void InsertionSortRange(QStringList& Items, qsizetype First, qsizetype Last, int Order, int CompareMode);

// -1, 0 or 1 as a is before, equal to or after b under CompareMode (0 or 1, as above).
int CompareStrings(const QString& a, const QString& b, int CompareMode);

}  // namespace MStringSortRoutines
