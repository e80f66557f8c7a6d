// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "mstringsortroutines.h"

namespace MStringSortRoutines {

int CompareStrings(const QString& a, const QString& b, int CompareMode) {
    const int result = a.compare(b, CompareMode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return (result > 0) - (result < 0);
}

void InsertionSortRange(QStringList& Items, qsizetype First, qsizetype Last, int Order, int CompareMode) {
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

void SortStrings(QStringList& Items, bool Ascending, bool CaseSensitive) {
    const qsizetype First = 0;
    const qsizetype Last = Items.size() - 1;
    if (First >= Last) return;
    InsertionSortRange(Items, First, Last, Ascending ? 1 : -1, CaseSensitive ? 0 : 1);
}

}  // namespace MStringSortRoutines
