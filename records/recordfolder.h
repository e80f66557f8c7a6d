// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The folder of game records: one text file a game, the newest ones kept.
#pragma once

#include "gamerecord.h"

#include <QString>

#include <optional>
#include <string>

namespace records {

// How many records the folder keeps: older ones are removed when a new one is written.
inline constexpr int kKeptRecords = 100;

// The per-user data folder of the records: $XDG_DATA_HOME/FuseField/records, usually
// ~/.local/share/FuseField/records (apart from the settings file, which lives under the
// configuration folder).
QString RecordFolder();

struct WriteOutcome {
    QString path;   // the file written, or empty
    QString error;  // why nothing was written, or empty
};

// Writes `record` as a new file "game-<UTC date and time>-<process id>.txt" in `folder`
// (created when missing), as a whole or not at all, then removes all but the newest `keep`
// records. Never throws.
WriteOutcome WriteRecord(const QString& folder, const std::string& record, int keep = kKeptRecords);

// The text of the newest record in `folder`, if any.
std::optional<std::string> NewestRecord(const QString& folder);

struct LoadOutcome {
    std::optional<GameRecord> record;
    std::string text;  // the record as read
    QString error;     // "line N: why" or why the file cannot be read, when there is no record,
                       // in the language of the translations installed
};

// A reason of the record reader or the line parser in the language of the translations
// installed, its arguments in place (each %1 ... %9 replaced once, so that a word of the file
// holding "%2" is shown as written).
QString TranslatedReason(const scenario::Reason& reason);
// Why a record text was refused (a ReadOutcome without a record), as LoadRecord says it.
QString TranslatedError(const ReadOutcome& read);

// Reads a record text and checks it as ReadRecord does, and that every key name is one the
// window system knows.
LoadOutcome LoadRecord(std::string text);
// Reads a record file (at most kMaxRecordBytes) and checks it.
LoadOutcome LoadRecordFile(const QString& path);

// Writes a record to a file the player chose, as a whole or not at all; returns why it failed,
// or an empty text.
QString SaveRecordAs(const QString& path, const std::string& record);

}  // namespace records
