// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "mstringsortroutines.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace MStringSortRoutines {
namespace {

// Ranges up to this length are sorted by insertion alone: the game's own tables have ten entries.
// Longer ranges are sorted in runs of this length, then merged.
constexpr qsizetype kRunLength = 16;

// Merges the sorted runs Items[first..middle) and Items[middle..end) through buffer. An entry of the
// right run goes first only when the left entry compares as exactly Order against it, the same test
// the insertion sort shifts on, so equal entries keep their relative order and the result is the
// one the insertion sort would give.
void MergeRuns(QString* Items, std::vector<QString>& buffer, qsizetype first, qsizetype middle, qsizetype end,
               int Order, int CompareMode) {
    if (CompareStrings(Items[middle - 1], Items[middle], CompareMode) != Order) return;  // already in order
    buffer.clear();
    for (qsizetype i = first; i < middle; ++i) buffer.push_back(std::move(Items[i]));
    qsizetype left = 0;
    qsizetype right = middle;
    qsizetype out = first;
    const auto leftEnd = static_cast<qsizetype>(buffer.size());
    while (left < leftEnd && right < end) {
        if (CompareStrings(buffer[static_cast<size_t>(left)], Items[right], CompareMode) == Order)
            Items[out++] = std::move(Items[right++]);
        else
            Items[out++] = std::move(buffer[static_cast<size_t>(left++)]);
    }
    while (left < leftEnd) Items[out++] = std::move(buffer[static_cast<size_t>(left++)]);
}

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
    // A stable merge sort from the bottom up: O(n log n) comparisons, so a table of any size a
    // hand-edited or damaged store holds sorts at once.
    for (qsizetype start = First; start <= Last; start += kRunLength)
        InsertionSortRange(items, start, std::min(start + kRunLength - 1, Last), Order, CompareMode);
    // Holds the left run of a merge, which is always shorter than the whole range.
    std::vector<QString> buffer;
    buffer.reserve(static_cast<size_t>(count));
    for (qsizetype width = kRunLength; width < count; width *= 2) {
        for (qsizetype start = First; start + width <= Last; start += 2 * width) {
            const qsizetype end = std::min(start + 2 * width, Last + 1);
            MergeRuns(items, buffer, start, start + width, end, Order, CompareMode);
        }
    }
}

}  // namespace MStringSortRoutines
