// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "besttimes.h"

#include "cregsettings.h"
#include "mstringsortroutines.h"

#include <QLockFile>

#include <memory>
#include <optional>

namespace BestTimes {
namespace {

const QChar kEntrySeparator = QLatin1Char('~');
const QChar kFieldSeparator = QLatin1Char(',');

// The time of an entry: the text before its first ",", a whole number with an optional sign and
// surrounding spaces, in the 16-bit range. Nothing when the entry cannot be read.
std::optional<int16_t> EntryTime(const QString& entry) {
    const qsizetype comma = entry.indexOf(kFieldSeparator);
    if (comma < 0) return std::nullopt;
    const QString time = entry.left(comma).trimmed();
    qsizetype digits = 0;
    for (qsizetype i = 0; i < time.size(); ++i) {
        const QChar c = time[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (i != 0 || (c != QLatin1Char('+') && c != QLatin1Char('-')))
            return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    bool ok = false;
    const int value = time.toInt(&ok);
    if (!ok || value < -32768 || value > 32767) return std::nullopt;
    return static_cast<int16_t>(value);
}

// The name of an entry: after its first ",", up to any further ",".
QString EntryName(const QString& entry) { return entry.section(kFieldSeparator, 1, 1); }

// The table read, repaired and sorted by character code, ready for placing a time.
QStringList ReadSortedTable(const CRegSettings& store, const QString& section) {
    QStringList table = ReadTable(store, section);
    for (QString& entry : table)
        if (!EntryTime(entry)) entry = QString::fromLatin1(kRepairEntry);
    MStringSortRoutines::SortStrings(table, true, true);
    return table;
}

struct Placement {
    qsizetype position;
    QString suggestedName;
};

// Where a time enters a sorted, repaired table: in front of the first entry slower than it. Nothing
// when it does not beat the last entry.
std::optional<Placement> Place(const QStringList& table, int32_t TimerValue) {
    if (!(TimerValue < *EntryTime(table.last()))) return std::nullopt;
    Placement placement{table.size() - 1, QString()};
    for (qsizetype i = table.size() - 1; i >= 0; --i) {
        if (*EntryTime(table[i]) > TimerValue) {
            placement.position = i;
            placement.suggestedName = EntryName(table[i]);
        }
    }
    return placement;
}

// Names cannot hold the table's separators.
QString CleanName(QString name) {
    name.replace(kEntrySeparator, QLatin1Char(' '));
    name.replace(kFieldSeparator, QLatin1Char(' '));
    return name;
}

}  // namespace

QString Section(int32_t Rows, int32_t Cols, int32_t Bombs) {
    return QStringLiteral("BestTimes%1%2%3").arg(Rows).arg(Cols).arg(Bombs);
}

QString TimeField(int32_t seconds) { return QStringLiteral("%1").arg(seconds, 3); }

QStringList ReadTable(const CRegSettings& store, const QString& section) {
    return store.GetSetting(section, QString::fromLatin1(kKey), QString::fromLatin1(kDefaultTable))
        .split(kEntrySeparator);
}

bool RecordBestTime(CRegSettings& store, int32_t Rows, int32_t Cols, int32_t Bombs, int32_t TimerValue,
                    const NameAsker& askName) {
    const QString section = Section(Rows, Cols, Bombs);
    const QString key = QString::fromLatin1(kKey);
    std::optional<Placement> placement;
    {
        const auto lock = store.LockStore();
        const QStringList table = ReadSortedTable(store, section);
        placement = Place(table, TimerValue);
        if (!placement) {
            store.SaveSetting(section, key, table.join(kEntrySeparator));
            return false;
        }
    }

    // The store is not locked while the player types: another window may record meanwhile.
    const QString name = CleanName(
        askName(QString::fromLatin1(kNamePrompt), QString::fromLatin1(kNameTitle), placement->suggestedName));

    const auto lock = store.LockStore();
    QStringList table = ReadSortedTable(store, section);
    placement = Place(table, TimerValue);
    if (placement) {
        for (qsizetype i = table.size() - 1; i >= placement->position; --i)
            if (i > 0) table[i] = table[i - 1];
        table[placement->position] = TimeField(TimerValue) + kFieldSeparator + name;
    }
    store.SaveSetting(section, key, table.join(kEntrySeparator));
    return placement.has_value();
}

QStringList DisplayLines(const CRegSettings& store, int32_t Rows, int32_t Cols, int32_t Bombs) {
    QStringList table = ReadTable(store, Section(Rows, Cols, Bombs));
    MStringSortRoutines::SortStrings(table, true, false);
    QStringList lines;
    lines.reserve(table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QString& entry = table[i];
        const bool hasName = entry.contains(kFieldSeparator);
        const QString time = hasName ? entry.section(kFieldSeparator, 0, 0) : entry;
        const QString name = hasName ? EntryName(entry) : QString();
        lines << QStringLiteral("%1.\t%2\t%3").arg(i + 1).arg(time, name);
    }
    return lines;
}

}  // namespace BestTimes
