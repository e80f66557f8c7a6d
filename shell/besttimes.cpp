// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "besttimes.h"

#include "cregsettings.h"
#include "mstringsortroutines.h"

#include <QCoreApplication>
#include <QLockFile>

#include <memory>
#include <optional>
#include <utility>

namespace BestTimes {
namespace {

const QChar kEntrySeparator = QLatin1Char('~');
const QChar kFieldSeparator = QLatin1Char(',');

// The stored text of a section's table, the default table when missing or empty.
QString StoredTable(const CRegSettings& store, const QString& section) {
    return store.GetSetting(section, QString::fromLatin1(kKey), QString::fromLatin1(kDefaultTable));
}

}  // namespace

QString SizeSection(const QString& prefix, int32_t Rows, int32_t Cols, int32_t Bombs) {
    return prefix + QStringLiteral("%1%2%3").arg(Rows).arg(Cols).arg(Bombs);
}

QString LogicSizeSection(const QString& prefix, int32_t Rows, int32_t Cols, int32_t Bombs) {
    return prefix + QString::number(Rows) + QLatin1Char('x') + QString::number(Cols) + QLatin1Char('x') +
           QString::number(Bombs);
}

QString Section(int32_t Rows, int32_t Cols, int32_t Bombs, bool Logic) {
    if (Logic) return LogicSizeSection(QStringLiteral("LogicBestTimes"), Rows, Cols, Bombs);
    return SizeSection(QStringLiteral("BestTimes"), Rows, Cols, Bombs);
}

QString TimeField(int32_t seconds) { return QStringLiteral("%1").arg(seconds, 3); }

QStringList ReadTable(const CRegSettings& store, const QString& section) {
    return SplitTable(StoredTable(store, section));
}

QStringList SplitTable(const QString& stored) {
    return (stored.isEmpty() ? QString::fromLatin1(kDefaultTable) : stored).split(kEntrySeparator);
}

QString JoinTable(const QStringList& table) { return table.join(kEntrySeparator); }

std::optional<int16_t> EntryTime(const QString& entry) {
    const qsizetype comma = entry.indexOf(kFieldSeparator);
    if (comma < 0) return std::nullopt;
    // A view into the entry: reading a time copies nothing.
    const QStringView time = QStringView(entry).left(comma).trimmed();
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

namespace {

// The name field of an entry whose first "," is at comma: up to the next "," or the end.
QStringView NameField(const QString& entry, qsizetype comma) {
    const qsizetype next = entry.indexOf(kFieldSeparator, comma + 1);
    return QStringView(entry).sliced(comma + 1, (next < 0 ? entry.size() : next) - comma - 1);
}

}  // namespace

QString ShownName(QStringView name) {
    if (name != QLatin1String(kDefaultName)) return name.toString();
    return QCoreApplication::translate("BestTimes", kDefaultName);
}

QString EntryName(const QString& entry) {
    const qsizetype comma = entry.indexOf(kFieldSeparator);
    return comma < 0 ? QString() : NameField(entry, comma).toString();
}

QStringList RepairedTable(const QString& stored) {
    QStringList table = SplitTable(stored);
    const QString repair = QString::fromLatin1(kRepairEntry);  // shared by every repaired entry
    for (QString& entry : table)
        if (!EntryTime(entry)) entry = repair;
    MStringSortRoutines::SortStrings(table, true, true);
    return table;
}

std::optional<Placement> PlaceTime(const QStringList& table, int32_t TimerValue) {
    if (table.isEmpty()) return std::nullopt;
    // Unreadable entries count as the slowest time, as their repair would make them.
    auto timeOf = [](const QString& entry) -> int32_t { return EntryTime(entry).value_or(999); };
    if (!(TimerValue < timeOf(table.last()))) return std::nullopt;
    // The first slower entry; the last one is slower, so the search ends by it at the latest.
    qsizetype position = 0;
    while (!(timeOf(table[position]) > TimerValue)) ++position;
    return Placement{position, EntryName(table[position])};
}

QString CleanName(QString name) {
    name.replace(kEntrySeparator, QLatin1Char(' '));
    name.replace(kFieldSeparator, QLatin1Char(' '));
    return name;
}

QStringList EnterTime(QStringList table, const Placement& placement, int32_t TimerValue,
                      const QString& name) {
    if (placement.position < 0 || placement.position >= table.size()) return table;
    for (qsizetype i = table.size() - 1; i > placement.position; --i) table[i] = table[i - 1];
    table[placement.position] = TimeField(TimerValue) + kFieldSeparator + CleanName(name);
    return table;
}

QStringList TableLines(const QString& stored) {
    QStringList table = SplitTable(stored);
    MStringSortRoutines::SortStrings(table, true, false);
    QStringList lines;
    lines.reserve(table.size());
    qsizetype rank = 0;
    for (const QString& entry : std::as_const(table)) {
        // rank "." tab time tab name, or the whole entry and no name when it has no ",".
        const qsizetype comma = entry.indexOf(kFieldSeparator);
        QString line = QString::number(++rank) + QLatin1String(".\t");
        if (comma < 0) {
            line += entry;
            line += QLatin1Char('\t');
        } else {
            line += QStringView(entry).left(comma);
            line += QLatin1Char('\t');
            line += ShownName(NameField(entry, comma));
        }
        lines.append(std::move(line));
    }
    return lines;
}

QStringList WithPending(QStringList table, const QStringList& pending) {
    for (const QString& entry : pending) {
        const std::optional<int16_t> time = EntryTime(entry);
        if (!time) continue;
        if (const std::optional<Placement> placement = PlaceTime(table, *time))
            table = EnterTime(std::move(table), *placement, *time, EntryName(entry));
    }
    return table;
}

namespace {

// The section's table as the store holds it, repaired, with its pending times placed in it.
QStringList CurrentTable(const CRegSettings& store, const QString& section, const PendingTimes& pending) {
    return WithPending(RepairedTable(StoredTable(store, section)), pending.value(section));
}

// Writes a section's table; its pending times are in it, so they leave pending once it is written.
bool WriteTable(CRegSettings& store, const QString& section, const QStringList& table,
                PendingTimes& pending) {
    if (!store.SaveSetting(section, QString::fromLatin1(kKey), JoinTable(table))) return false;
    pending.remove(section);
    return true;
}

}  // namespace

bool RecordBestTime(CRegSettings& store, int32_t Rows, int32_t Cols, int32_t Bombs, int32_t TimerValue,
                    const NameAsker& askName, PendingTimes& pending, bool Logic) {
    const QString section = Section(Rows, Cols, Bombs, Logic);
    std::optional<Placement> placement;
    {
        const auto lock = store.LockStore();
        const QStringList table = CurrentTable(store, section, pending);
        placement = PlaceTime(table, TimerValue);
        if (!placement) {
            // Nothing new to keep: a table that cannot be written back stays as it was.
            (void)WriteTable(store, section, table, pending);
            return false;
        }
    }

    // The store is not locked while the player types: another window may record meanwhile.
    const QString name =
        askName(QCoreApplication::translate("BestTimes", kNamePrompt),
                QCoreApplication::translate("BestTimes", kNameTitle), ShownName(placement->suggestedName));

    // Without the lock (another window holding it past the wait) the time is entered all the same.
    const auto lock = store.LockStore();
    QStringList table = CurrentTable(store, section, pending);
    placement = PlaceTime(table, TimerValue);
    if (placement) table = EnterTime(std::move(table), *placement, TimerValue, name);
    if (WriteTable(store, section, table, pending)) return placement.has_value();
    // The time stays in memory until a write goes through.
    if (placement) pending[section].append(table[placement->position]);
    return false;
}

bool RecordBestTime(CRegSettings& store, int32_t Rows, int32_t Cols, int32_t Bombs, int32_t TimerValue,
                    const NameAsker& askName) {
    PendingTimes none;
    return RecordBestTime(store, Rows, Cols, Bombs, TimerValue, askName, none);
}

bool WritePending(CRegSettings& store, PendingTimes& pending) {
    for (const QString& section : pending.keys()) {
        const auto lock = store.LockStore();
        (void)WriteTable(store, section, CurrentTable(store, section, pending), pending);
    }
    return pending.isEmpty();
}

QStringList DisplayLines(const CRegSettings& store, int32_t Rows, int32_t Cols, int32_t Bombs,
                         const PendingTimes& pending, bool Logic) {
    const QString section = Section(Rows, Cols, Bombs, Logic);
    if (!pending.contains(section)) return TableLines(StoredTable(store, section));
    return TableLines(JoinTable(CurrentTable(store, section, pending)));
}

}  // namespace BestTimes
