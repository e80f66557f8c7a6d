// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The best-times tables: one per field size, kept as one text in the settings store.
//
// A table is entries joined by "~"; an entry is a time right-aligned in 3 characters, "," and a
// name, e.g. " 45,Ann". Every reader sorts the table first; since all time fields have the same
// width, sorting the texts orders the entries by time.
#pragma once

#include "fieldsize.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CRegSettings;

namespace BestTimes {

inline constexpr char kKey[] = "Top 10";
inline constexpr char kDefaultTable[] =
    "999,Anonymous~998,Anonymous~996,Anonymous~997,Anonymous~994,Anonymous~992,Anonymous~"
    "995,Anonymous~993,Anonymous~991,Anonymous~990,Anonymous";
// Stands in for a stored entry that cannot be read.
inline constexpr char kRepairEntry[] = "999,Anonymous";
// The name the default table gives its entries. It is stored as it stands, and shown in the
// player's language wherever a table's names are shown or suggested.
inline constexpr char kDefaultName[] = QT_TRANSLATE_NOOP("BestTimes", "Anonymous");
QString ShownName(QStringView name);
// The name box's texts, translated where they are shown.
inline constexpr char kNamePrompt[] = QT_TRANSLATE_NOOP("BestTimes", "Enter your name");
inline constexpr char kNameTitle[] = QT_TRANSLATE_NOOP("BestTimes", "Top 10 Score");

// The best-times section of a field size: "BestTimes" + rows + columns + bombs, e.g. "BestTimes8810".
// A logic field's size has the table of logic fields of that size: "LogicBestTimes8x8x10".
QString Section(const FieldSize& size);

// A time as the table keeps it: decimal, right-aligned in 3 characters ("  5", " 45", "120").
QString TimeField(int32_t seconds);

// The table of a section as stored (the default table when missing or empty), split at "~".
QStringList ReadTable(const CRegSettings& store, const QString& section);

// The functions below work on texts alone; RecordBestTime and DisplayLines put the store around
// them. A stored table text is what the store gives for the "Top 10" key: an empty text stands for
// the default table.

// The entries of a stored table text, split at "~".
QStringList SplitTable(const QString& stored);
// The entries joined for storing.
QString JoinTable(const QStringList& table);

// The time of an entry: the text before its first ",", a whole number with an optional sign and
// surrounding spaces, from -32768 to 32767. Nothing when the entry cannot be read.
std::optional<int16_t> EntryTime(const QString& entry);
// The name of an entry: after its first ",", up to any further ",".
QString EntryName(const QString& entry);

// The entries of a stored table text with every unreadable one replaced by "999,Anonymous",
// sorted by character code: the table a time is placed in.
QStringList RepairedTable(const QString& stored);

// Where a time enters a repaired table: in front of the first entry slower than it, and the name
// of the entry it displaces (suggested to the player).
struct Placement {
    qsizetype position;
    QString suggestedName;
};
// Nothing when the time does not beat the last entry (or the table is empty).
std::optional<Placement> PlaceTime(const QStringList& table, int32_t TimerValue);

// A name as the table keeps it: a "~" or "," becomes a space.
QString CleanName(QString name);

// The table with the time and the cleaned name entered at placement: every entry from there on
// moves one down and the last one drops out, so the table keeps its length.
QStringList EnterTime(QStringList table, const Placement& placement, int32_t TimerValue, const QString& name);

// The lines the best-times window shows for a stored table text: the entries sorted ignoring
// case, each as rank "." tab time tab name. An entry without "," shows as its whole text in the
// time column and no name.
QStringList TableLines(const QString& stored);

// One line of the best-times window in its parts: the rank, the time field as the table keeps it
// (the whole entry when it has no ",") and the name as shown (none without a ",").
struct Line {
    qsizetype Rank = 0;
    QString Time;
    QString Name;
    // rank "." tab time tab name: the line as the window shows it.
    QString Text() const;
};

// Asks the player for a name: prompt, title and suggested name in, the text entered out (an empty
// text when the player cancels).
using NameAsker =
    std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)>;

// Times that entered a table but could not be written yet (the store read-only, its disk full, or
// its lock held by another window): kept by the main window for the rest of the run. Every later
// read of that table sees them, and every later write of the store tries them again.
struct PendingTimes {
    // Per table section, the entries still to be placed in the table.
    QMap<QString, QStringList> entries;
    // Per table section, names given to entries already stored (the entry as stored, and as it
    // is to read), not yet written.
    QMap<QString, QList<std::pair<QString, QString>>> renames;

    bool isEmpty() const { return entries.isEmpty() && renames.isEmpty(); }
    bool contains(const QString& section) const {
        return entries.contains(section) || renames.contains(section);
    }
    // How many times wait to be written.
    qsizetype Count() const;
};

// The table with the section's renames made (each on the first entry that reads as stored) and
// every pending entry placed in it as a new time would be (an entry no longer fast enough drops
// out).
QStringList WithPending(QStringList table, const PendingTimes& pending, const QString& section);

// After a won game: when TimerValue beats the last entry of the field size's table, enters the
// time in front of every slower entry (pushing the last one out) with the name of the entry it
// displaces, writes the table, and only then asks for the player's name, which is written over the
// suggested one when the box closes: a program killed while the box is open keeps the time. The
// table is written back sorted in any case.
//
// Entries that cannot be read (no ",", or a time that is not a whole number from -32768 to
// 32767) are replaced by "999,Anonymous" first, after the file is copied aside. A "~" or "," in the
// name becomes a space. Each write reads the table again under the store's lock, so a time another
// window recorded meanwhile is kept; so are the section's pending times. A table that cannot be
// written, or whose lock another window holds, keeps its new entry (or its new name) in pending.
// Returns whether the time entered the table and reached the store with its name.
// A logic field's size has a table of its own.
[[nodiscard]] bool RecordBestTime(CRegSettings& store, const FieldSize& size, int32_t TimerValue,
                                  const NameAsker& askName, PendingTimes& pending);
// The same for a caller that keeps no pending times: a time that cannot be written is dropped.
[[nodiscard]] bool RecordBestTime(CRegSettings& store, const FieldSize& size, int32_t TimerValue,
                                  const NameAsker& askName);

// Writes the pending times of every section under the store's lock, each placed in the table as
// the store holds it now; those written leave pending. Returns whether none is left (false at once
// when the lock is not had within waitMs).
[[nodiscard]] bool WritePending(CRegSettings& store, PendingTimes& pending, int waitMs = -1);

// The lines the best-times window shows for a field size: the table sorted ignoring case, each
// entry as rank "." tab time tab name. An entry without "," shows as its whole text in the time
// column and no name. A table with pending times shows them placed in it, as it will be written.
QStringList DisplayLines(const CRegSettings& store, const FieldSize& size, const PendingTimes& pending = {});
// The same lines in their parts, for the window to show and a screen reader to read each part.
std::vector<Line> ShownLines(const CRegSettings& store, const FieldSize& size,
                             const PendingTimes& pending = {});
// The entries behind those lines, in their order: what the Statistics window picks the best time
// from, without reading it back out of a line.
QStringList ShownEntries(const CRegSettings& store, const FieldSize& size, const PendingTimes& pending = {});
// The same from the table's stored text (empty when none is stored) and its section.
QStringList ShownEntries(const QString& stored, const QString& section, const PendingTimes& pending);

}  // namespace BestTimes
