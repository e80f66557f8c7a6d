// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The best-times table on texts alone, as a win and the best-times window use it: a stored text
// of any content, a time and a name. The repaired table keeps its length, every entry readable
// and in order; a time that enters sits in front of the first slower entry with the cleaned
// name, the rest moves down by one; and the table written back reads again as it was written.
#include "besttimes.h"
#include "mstringsortroutines.h"
#include "qt_text.h"

#include <QStringList>

#include <algorithm>
#include <optional>

using fuzzsupport::Require;

namespace {

bool Sorted(const QStringList& table) {
    return std::is_sorted(table.begin(), table.end(), [](const QString& a, const QString& b) {
        return MStringSortRoutines::CompareStrings(a, b, 0) < 0;
    });
}

QStringList SortedCopy(QStringList table) {
    MStringSortRoutines::SortStrings(table, true, true);
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Times as the game's timer gives them, or anywhere a 16-bit entry can hold.
    const int32_t time =
        in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(0, 1100) : in.ConsumeIntegral<int16_t>();
    const QString name = fuzzsupport::TextOf(in, 40);
    const QString stored = fuzzsupport::Utf8(in.ConsumeRemainingBytesAsString());

    // The entries the stored text holds, counted apart from the table functions: one more than
    // its separators, the ten of the default table for an empty text.
    const qsizetype length = stored.isEmpty() ? 10 : stored.count(QLatin1Char('~')) + 1;
    Require(BestTimes::TableLines(stored).size() == length);

    const QStringList table = BestTimes::RepairedTable(stored);
    Require(table.size() == length);
    Require(Sorted(table));
    for (const QString& entry : table) Require(BestTimes::EntryTime(entry).has_value());

    const std::optional<BestTimes::Placement> at = BestTimes::PlaceTime(table, time);
    Require(at.has_value() == (time < *BestTimes::EntryTime(table.last())));
    QStringList after = table;
    if (at) {
        const qsizetype p = at->position;
        Require(p >= 0 && p < length);
        Require(*BestTimes::EntryTime(table[p]) > time &&
                at->suggestedName == BestTimes::EntryName(table[p]));
        for (qsizetype i = 0; i < p; ++i) Require(*BestTimes::EntryTime(table[i]) <= time);

        after = BestTimes::EnterTime(table, *at, time, name);
        Require(after.size() == length);
        Require(after[p] == BestTimes::TimeField(time) + QLatin1Char(',') + BestTimes::CleanName(name));
        Require(BestTimes::EntryTime(after[p]) == time);
        Require(BestTimes::EntryName(after[p]) == BestTimes::CleanName(name));
        for (qsizetype i = 0; i < length; ++i) {
            if (i < p) Require(after[i] == table[i]);
            if (i > p) Require(after[i] == table[i - 1]);
        }
    }

    // Written back and read again: the same entries, nothing repaired, nothing lost or split.
    const QString written = BestTimes::JoinTable(after);
    Require(BestTimes::SplitTable(written) == after);
    Require(BestTimes::RepairedTable(written) == (Sorted(after) ? after : SortedCopy(after)));
    return 0;
}
