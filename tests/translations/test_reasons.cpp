// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Why a record file cannot be replayed, in each language: the record reader and the scenario
// line parser give their reasons in plain C++, the Last Game window and `fusefield --replay`
// show them translated.
#include "gamerecord.h"
#include "recordfolder.h"
#include "scenarioline.h"
#include "translations.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// One reason the reader or the parser can give.
struct Refusal {
    std::string text;           // the start of the record, or the line given to the parser
    records::ReadOutcome read;  // the reason, and the line it stands on in a record
};

Refusal OfRecord(std::string text) {
    records::ReadOutcome read = records::ReadRecord(text);
    EXPECT_FALSE(read.record) << text;
    return {text.substr(0, 40), std::move(read)};
}

// A line of a shape no command of the game has, as the parser alone reads it.
Refusal OfLine(const std::string& line, std::span<const scenario::CommandShape> shapes) {
    scenario::ParsedLine parsed = scenario::ParseLine(line, shapes);
    EXPECT_EQ(parsed.kind, scenario::ParsedLine::Kind::Error) << line;
    records::ReadOutcome read;
    read.error = std::move(parsed.error);
    read.reason = std::move(parsed.reason);
    return {line, std::move(read)};
}

// A case for every reason there is.
std::vector<Refusal> EveryRefusal() {
    std::string full = "field 8 8";
    for (int id = 1; id <= 64; ++id) full += ' ' + std::to_string(id);
    // Shapes no command of the game has: a single mode, and a list with a mode.
    static const std::vector<scenario::CommandShape> own = {
        {"pick", {}, std::nullopt, 0, true, {"one"}},
        {"list", {}, scenario::ArgRange{0, 9}, 1, false, {"x", "y"}},
    };
    return {
        OfRecord("field 7 9 1"),
        OfRecord("field 200 200 1"),
        OfRecord("field 9 9 82"),
        OfRecord("field 9 9 3 3"),
        OfRecord(full),
        OfRecord(std::string(records::kMaxRecordBytes + 1, '#')),
        OfRecord("field 9 9 1\nfield 9 9 1"),
        OfRecord("field 9 9 1\nsnap shot.png"),
        OfRecord("click 3"),
        OfRecord("field 9 9 1\nclick 500"),
        OfRecord("# only a comment"),
        OfRecord("field 9 9 1\n%1frobnicate %2"),
        OfRecord("field 9 9 1\nclick"),
        OfRecord("field 9 9 1\nkey"),
        OfRecord("field 9"),
        OfRecord("field 9 9 1\nkey F2 sideways"),
        OfRecord("field 9 9 1\nclick %2"),  // a word of the file that looks like an argument
        OfLine("pick a b", own),
        OfLine("list", own),
    };
}

// English reads as the plain C++ reasons always did, through Qt's path as well.
TEST(RecordReasons, EnglishIsTheReadersOwnText) {
    for (const Refusal& refusal : EveryRefusal()) {
        const std::string line =
            refusal.read.line > 0 ? "line " + std::to_string(refusal.read.line) + ": " : "";
        EXPECT_EQ(records::TranslatedError(refusal.read).toStdString(), line + refusal.read.error)
            << refusal.text;
    }
}

// In each language every reason is translated (none left in English, each found in its own
// context) and says what the English says: the line, every word and number of it in place, as
// written.
TEST(RecordReasons, EachLanguageTranslatesEveryReason) {
    const std::vector<Refusal> refusals = EveryRefusal();
    for (const QString& language : Translations::Languages()) {
        const Translations translations{QLocale(language)};
        for (const Refusal& refusal : refusals) {
            const records::ReadOutcome& read = refusal.read;
            const QString shown = records::TranslatedError(read);
            const std::string where =
                language.toStdString() + ": " + refusal.text + " -> " + shown.toStdString();
            EXPECT_FALSE(shown.contains(QString::fromStdString(read.error))) << where;
            EXPECT_FALSE(shown.startsWith(QStringLiteral("line "))) << where;
            EXPECT_TRUE(read.line == 0 || shown.contains(QString::number(read.line))) << where;
            for (const std::string& arg : read.reason.args)
                EXPECT_TRUE(shown.contains(QString::fromStdString(arg))) << where << " lacks " << arg;
            EXPECT_TRUE(read.reason.count < 0 || shown.contains(QString::number(read.reason.count))) << where;
        }
        // Key names are checked by Qt's reading of them, after the reader.
        const QString key = records::LoadRecord("field 9 9 1\nwait 5\nkey NoSuchKey").error;
        const std::string where = language.toStdString() + ": " + key.toStdString();
        EXPECT_FALSE(key.contains(QStringLiteral("no key named")) || key.startsWith(QStringLiteral("line ")))
            << where;
        EXPECT_TRUE(key.contains(QStringLiteral("3")) && key.contains(QStringLiteral("NoSuchKey"))) << where;
    }
}

}  // namespace
