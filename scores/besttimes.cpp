// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "besttimes.h"

#include "cregsettings.h"
#include "mstringsortroutines.h"
#include "sectionnames.h"

#include <QCoreApplication>
#include <QLockFile>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace BestTimes {
namespace {

const QChar kEntrySeparator = QLatin1Char('~');
const QChar kFieldSeparator = QLatin1Char(',');

// The stored text of a section's table, the default table when missing or empty.
QString StoredTable(const CRegSettings& store, const QString& section) {
    return store.GetSetting(section, QString::fromLatin1(kKey), QString::fromLatin1(kDefaultTable));
}

}  // namespace

QString Section(const FieldSize& size) {
    // Ordinary fields keep the joined names stored files rely on; logic fields came later.
    if (size.Logic) return SectionNames::Separated(QStringLiteral("LogicBestTimes"), size);
    return SectionNames::Joined(QStringLiteral("BestTimes"), size);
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

namespace {

// The lines of entries already in the order shown.
std::vector<Line> LinesOf(const QStringList& entries) {
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(entries.size()));
    qsizetype rank = 0;
    for (const QString& entry : entries) {
        // The whole entry and no name when it has no ",".
        const qsizetype comma = entry.indexOf(kFieldSeparator);
        if (comma < 0)
            lines.push_back({++rank, entry, QString()});
        else
            lines.push_back({++rank, entry.left(comma), ShownName(NameField(entry, comma))});
    }
    return lines;
}

QStringList TextsOf(const std::vector<Line>& lines) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const Line& line : lines) texts.append(line.Text());
    return texts;
}

// A table's entries in the order shown: ignoring case.
QStringList ShownOrder(QStringList table) {
    MStringSortRoutines::SortStrings(table, true, false);
    return table;
}

}  // namespace

QString Line::Text() const {
    return QString::number(Rank) + QLatin1String(".\t") + Time + QLatin1Char('\t') + Name;
}

QStringList TableLines(const QString& stored) { return TextsOf(LinesOf(ShownOrder(SplitTable(stored)))); }

qsizetype PendingTimes::Count() const {
    qsizetype count = 0;
    for (const QStringList& waiting : entries) count += waiting.size();
    for (const auto& names : renames) count += names.size();
    return count;
}

QStringList WithPending(QStringList table, const PendingTimes& pending, const QString& section) {
    for (const auto& [stored, renamed] : pending.renames.value(section)) {
        const qsizetype at = table.indexOf(stored);
        if (at >= 0) table[at] = renamed;
    }
    if (pending.renames.contains(section)) MStringSortRoutines::SortStrings(table, true, true);
    for (const QString& entry : pending.entries.value(section)) {
        const std::optional<int16_t> time = EntryTime(entry);
        if (!time) continue;
        if (const std::optional<Placement> placement = PlaceTime(table, *time))
            table = EnterTime(std::move(table), *placement, *time, EntryName(entry));
    }
    return table;
}

namespace {

// Whether a stored table text holds an entry that cannot be read, which the reading replaces.
bool NeedsRepair(const QString& stored) {
    if (stored.isEmpty()) return false;
    for (const QString& entry : SplitTable(stored))
        if (!EntryTime(entry)) return true;
    return false;
}

// The section's table as the store holds it, repaired, with its pending times placed in it.
struct Current {
    QStringList table;
    bool repaired = false;  // the stored text had entries that could not be read
};
Current CurrentTable(const CRegSettings& store, const QString& section, const PendingTimes& pending) {
    const QString stored = store.GetSetting(section, QString::fromLatin1(kKey), QString());
    return {WithPending(RepairedTable(stored), pending, section), NeedsRepair(stored)};
}

// Writes a section's table under the store's lock, which the caller holds; its pending times are
// in it, so they leave pending once it is written. A table that was repaired is written only once
// the file is copied aside.
[[nodiscard]] bool WriteTable(CRegSettings& store, const QString& section, const Current& current,
                              PendingTimes& pending) {
    if (!store.HoldsLock()) return false;
    if (current.repaired && !store.CopyAside()) return false;
    if (!store.SaveSetting(section, QString::fromLatin1(kKey), JoinTable(current.table))) return false;
    pending.entries.remove(section);
    pending.renames.remove(section);
    return true;
}

// Enters the time with the suggested name and writes the table (or keeps the entry pending).
// Nothing when the time does not enter; otherwise the entry and its suggested name.
std::optional<std::pair<QString, QString>> EnterAndWrite(CRegSettings& store, const QString& section,
                                                         int32_t TimerValue, PendingTimes& pending) {
    const CRegSettings::Lock lock = store.LockStore();
    Current current = CurrentTable(store, section, pending);
    const std::optional<Placement> placement = PlaceTime(current.table, TimerValue);
    if (!placement) {
        // Nothing new to keep: a table that cannot be written back stays as it was.
        (void)WriteTable(store, section, current, pending);
        return std::nullopt;
    }
    current.table = EnterTime(std::move(current.table), *placement, TimerValue, placement->suggestedName);
    const QString entry = current.table[placement->position];
    if (!WriteTable(store, section, current, pending)) pending.entries[section].append(entry);
    return std::make_pair(entry, placement->suggestedName);
}

// Gives the entry as entered its new text: where it waits in pending, or in the stored table.
void Rename(CRegSettings& store, const QString& section, const QString& entry, const QString& renamed,
            PendingTimes& pending) {
    const qsizetype at = pending.entries.value(section).indexOf(entry);
    if (at >= 0)
        pending.entries[section][at] = renamed;
    else
        pending.renames[section].append({entry, renamed});
    const CRegSettings::Lock lock = store.LockStore();
    (void)WriteTable(store, section, CurrentTable(store, section, pending), pending);  // else kept pending
}

}  // namespace

bool RecordBestTime(CRegSettings& store, const FieldSize& size, int32_t TimerValue, const NameAsker& askName,
                    PendingTimes& pending) {
    const QString section = Section(size);
    const auto entered = EnterAndWrite(store, section, TimerValue, pending);
    if (!entered) return false;
    // The store is not locked while the player types: another window may record meanwhile.
    const QString name =
        askName(QCoreApplication::translate("BestTimes", kNamePrompt),
                QCoreApplication::translate("BestTimes", kNameTitle), ShownName(entered->second));
    const QString renamed = TimeField(TimerValue) + kFieldSeparator + CleanName(name);
    if (renamed != entered->first) Rename(store, section, entered->first, renamed, pending);
    // Written, and not pushed out meanwhile by faster times of another window.
    return !pending.contains(section) && ReadTable(store, section).contains(renamed);
}

bool RecordBestTime(CRegSettings& store, const FieldSize& size, int32_t TimerValue,
                    const NameAsker& askName) {
    PendingTimes none;
    return RecordBestTime(store, size, TimerValue, askName, none);
}

bool WritePending(CRegSettings& store, PendingTimes& pending, int waitMs) {
    if (pending.isEmpty()) return true;
    const CRegSettings::Lock lock = store.LockStore(waitMs < 0 ? CRegSettings::kLockWaitMs : waitMs);
    if (!lock) return false;
    QStringList sections = pending.entries.keys();
    for (const QString& section : pending.renames.keys())
        if (!sections.contains(section)) sections << section;
    for (const QString& section : sections)
        (void)WriteTable(store, section, CurrentTable(store, section, pending), pending);  // else kept
    return pending.isEmpty();
}

QStringList ShownEntries(const CRegSettings& store, const FieldSize& size, const PendingTimes& pending) {
    const QString section = Section(size);
    return ShownEntries(store.GetSetting(section, QString::fromLatin1(kKey), QString()), section, pending);
}

QStringList ShownEntries(const QString& stored, const QString& section, const PendingTimes& pending) {
    // An empty text stands for the default table.
    if (!pending.contains(section)) return ShownOrder(SplitTable(stored));
    return ShownOrder(WithPending(RepairedTable(stored), pending, section));
}

std::vector<Line> ShownLines(const CRegSettings& store, const FieldSize& size, const PendingTimes& pending) {
    return LinesOf(ShownEntries(store, size, pending));
}

QStringList DisplayLines(const CRegSettings& store, const FieldSize& size, const PendingTimes& pending) {
    return TextsOf(ShownLines(store, size, pending));
}

}  // namespace BestTimes
