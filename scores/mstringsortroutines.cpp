// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "mstringsortroutines.h"

#include <algorithm>
#include <utility>

namespace MStringSortRoutines {
namespace {

// Ranges up to this length are sorted by insertion alone: the game's own tables have ten entries.
constexpr qsizetype kRunLength = 16;

// A plain insertion sort of Items[First..Last]. Order is 1 for ascending, -1 for descending;
// CompareMode 0 compares by character code, 1 ignores case. An entry moves past another only
// while their comparison gives exactly Order, which keeps it stable.
void InsertionSortRange(QString* Items, qsizetype First, qsizetype Last, int Order, int CompareMode) {
    for (qsizetype i = First + 1; i <= Last; ++i) {
        QString item = std::move(Items[i]);
        qsizetype j = i - 1;
        while (j >= First && CompareStrings(Items[j], item, CompareMode) == Order) {
            Items[j + 1] = std::move(Items[j]);
            --j;
        }
        Items[j + 1] = std::move(item);
    }
}

}  // namespace

int CompareStrings(const QString& a, const QString& b, int CompareMode) {
    const int result = a.compare(b, CompareMode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return (result > 0) - (result < 0);
}

void SortStrings(QStringList& Items, bool Ascending, bool CaseSensitive) {
    const qsizetype First = 0;
    const qsizetype Last = Items.size() - 1;
    if (First >= Last) return;
    const int Order = Ascending ? 1 : -1;
    const int CompareMode = CaseSensitive ? 0 : 1;
    const qsizetype count = Last - First + 1;
    // The entries themselves, detached once: indexing the list would check for sharing on every
    // access.
    QString* items = Items.data();
    if (count <= kRunLength) {
        InsertionSortRange(items, First, Last, Order, CompareMode);
        return;
    }
    // Longer ranges, which only a hand-edited or damaged store holds, sort in O(n log n): a stable
    // sort that puts an entry first only when it compares as exactly -Order against the other
    // gives the insertion sort's order.
    std::stable_sort(items + First, items + Last + 1,
                     [Order, CompareMode](const QString& a, const QString& b) {
                         return CompareStrings(a, b, CompareMode) == -Order;
                     });
}

}  // namespace MStringSortRoutines
