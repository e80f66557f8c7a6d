// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The best-times tables, through the settings store and a scripted name asker.
#include "besttimes.h"
#include "cregsettings.h"
#include "tempstore.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A name asker that answers from a script and records what it was shown.
struct Asker {
    std::vector<QString> answers;
    std::vector<QString> suggested;
    QString prompt, title;
    BestTimes::NameAsker Fn() {
        return [this](const QString& p, const QString& t, const QString& d) {
            prompt = p;
            title = t;
            suggested.push_back(d);
            QString answer = answers.empty() ? QString() : answers.front();
            if (!answers.empty()) answers.erase(answers.begin());
            return answer;
        };
    }
};

const QString kSorted =
    "990,Anonymous~991,Anonymous~992,Anonymous~993,Anonymous~994,Anonymous~995,Anonymous~996,Anonymous~"
    "997,Anonymous~998,Anonymous~999,Anonymous";

class Tables : public ::testing::Test {
protected:
    QString Stored(const QString& section = "BestTimes8810") {
        return store.GetSetting(section, "Top 10", "<none>");
    }
    bool Record(int32_t seconds, Asker& asker, int32_t rows = 8, int32_t cols = 8, int32_t bombs = 10) {
        return BestTimes::RecordBestTime(store, {rows, cols, bombs}, seconds, asker.Fn());
    }
    TempStore temp;
    CRegSettings store;
};

TEST_F(Tables, SectionsAndTimeFields) {
    EXPECT_EQ(BestTimes::Section({8, 8, 10}), "BestTimes8810");
    EXPECT_EQ(BestTimes::Section({16, 30, 99}), "BestTimes163099");
    EXPECT_EQ(BestTimes::Section({20, 25, 60}), "BestTimes202560");
    EXPECT_EQ(BestTimes::TimeField(5), "  5");
    EXPECT_EQ(BestTimes::TimeField(45), " 45");
    EXPECT_EQ(BestTimes::TimeField(120), "120");
}

TEST_F(Tables, FirstWinEntersAndAsksWithTheSuggestedName) {
    Asker asker{{"Ann"}, {}, {}, {}};
    EXPECT_TRUE(Record(45, asker));
    EXPECT_EQ(asker.prompt, "Enter your name");
    EXPECT_EQ(asker.title, "Top 10 Score");
    EXPECT_EQ(asker.suggested, std::vector<QString>{"Anonymous"});
    EXPECT_EQ(Stored(),
              " 45,Ann~990,Anonymous~991,Anonymous~992,Anonymous~993,Anonymous~994,Anonymous~995,Anonymous~"
              "996,Anonymous~997,Anonymous~998,Anonymous");
}

TEST_F(Tables, SlowWinIsNotEnteredButTheTableIsWrittenBackSorted) {
    Asker asker;
    EXPECT_FALSE(Record(999, asker));
    EXPECT_FALSE(Record(1500, asker));
    EXPECT_TRUE(asker.suggested.empty());
    EXPECT_EQ(Stored(), kSorted);
}

TEST_F(Tables, EqualTimeGoesBehindAndFasterTimeGoesFirst) {
    Asker asker{{"Ann", "Bob", "Cy"}, {}, {}, {}};
    Record(45, asker);
    Record(45, asker);  // behind Ann, displacing the first slower entry
    Record(7, asker);   // in front of everyone, suggesting the old first name
    EXPECT_EQ(asker.suggested, (std::vector<QString>{"Anonymous", "Anonymous", "Ann"}));
    EXPECT_EQ(Stored(),
              "  7,Cy~ 45,Ann~ 45,Bob~990,Anonymous~991,Anonymous~992,Anonymous~993,Anonymous~994,Anonymous~"
              "995,Anonymous~996,Anonymous");
}

TEST_F(Tables, SuggestsTheNameOfTheEntryDisplaced) {
    EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", " 30,Ann~ 60,Bob~ 90,Cy"));
    Asker asker{{"Dee"}, {}, {}, {}};
    EXPECT_TRUE(Record(60, asker));
    EXPECT_EQ(asker.suggested, std::vector<QString>{"Cy"});
    EXPECT_EQ(Stored(), " 30,Ann~ 60,Bob~ 60,Dee");  // the table keeps its three entries
}

TEST_F(Tables, StoredOrderByCodeDisplayOrderIgnoringCase) {
    Asker asker{{"alice", "Bob", "Cy"}, {}, {}, {}};
    Record(50, asker);
    Record(50, asker);
    Record(60, asker);  // this write sorts the table by character code
    EXPECT_TRUE(Stored().startsWith(" 50,Bob~ 50,alice~ 60,Cy~990,Anonymous~")) << Stored().toStdString();
    const QStringList lines = BestTimes::DisplayLines(store, {8, 8, 10});
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "1.\t 50\talice");
    EXPECT_EQ(lines[1], "2.\t 50\tBob");
    EXPECT_EQ(lines[2], "3.\t 60\tCy");
    EXPECT_EQ(lines[9], "10.\t996\tAnonymous");
}

TEST_F(Tables, FreshTableDisplaysTenRanks) {
    const QStringList lines = BestTimes::DisplayLines(store, {8, 8, 10});
    ASSERT_EQ(lines.size(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[i], QString("%1.\t%2\tAnonymous").arg(i + 1).arg(990 + i));
    EXPECT_EQ(Stored(), "<none>");  // showing never writes
}

TEST_F(Tables, EachFieldSizeHasItsOwnTable) {
    Asker asker{{"Exp"}, {}, {}, {}};
    Record(300, asker, 16, 30, 99);
    EXPECT_EQ(Stored(), "<none>");
    EXPECT_TRUE(Stored("BestTimes163099").startsWith("300,Exp~990,Anonymous"));
    EXPECT_EQ(BestTimes::DisplayLines(store, {8, 8, 10})[0], "1.\t990\tAnonymous");
}

TEST_F(Tables, NamesCannotBreakTheFormat) {
    struct Case {
        QString typed, stored;
    } cases[] = {{"A~B,C", " 45,A B C"}, {"", " 45,"}, {"~", " 45, "}, {"Zoë 名前", " 45,Zoë 名前"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", ""));
        Asker asker{{c.typed}, {}, {}, {}};
        Record(45, asker);
        EXPECT_TRUE(Stored().startsWith(c.stored + "~990,Anonymous~")) << Stored().toStdString();
        EXPECT_EQ(Stored().count('~'), 9);
    }
}

TEST_F(Tables, UnreadableEntriesAreReplacedOnRecordAndShownOnDisplay) {
    const QString broken = "abc~ 30,Ann~x,Bob~40000,Carl~ 12.5,Dan~~-7,Neg";
    EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", broken));
    const QStringList lines = BestTimes::DisplayLines(store, {8, 8, 10});
    EXPECT_EQ(lines, QStringList({"1.\t\t", "2.\t 12.5\tDan", "3.\t 30\tAnn", "4.\t-7\tNeg",
                                  "5.\t40000\tCarl", "6.\tabc\t", "7.\tx\tBob"}));

    Asker asker{{"Eve"}, {}, {}, {}};
    EXPECT_TRUE(Record(20, asker));
    EXPECT_EQ(asker.suggested, std::vector<QString>{"Ann"});
    EXPECT_EQ(Stored(), " 20,Eve~ 30,Ann~-7,Neg~999,Anonymous~999,Anonymous~999,Anonymous~999,Anonymous");
}

TEST_F(Tables, TimeRecordedByAnotherWindowWhileAskingIsKept) {
    EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", " 10,Old~ 50,Mid~ 90,Slow"));
    CRegSettings otherStore;
    bool otherEntered = false;
    Asker other{{"Second"}, {}, {}, {}};
    // The first window waits for its player's name; meanwhile the second window records 40 s.
    BestTimes::NameAsker first = [&](const QString&, const QString&, const QString&) {
        otherEntered = BestTimes::RecordBestTime(otherStore, {8, 8, 10}, 40, other.Fn());
        return QString("First");
    };
    EXPECT_TRUE(BestTimes::RecordBestTime(store, {8, 8, 10}, 30, first));
    EXPECT_TRUE(otherEntered);
    EXPECT_EQ(Stored(), " 10,Old~ 30,First~ 40,Second");
}

TEST_F(Tables, TheTimeIsStoredWithTheSuggestedNameBeforeTheBoxOpens) {
    EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", " 10,Old~ 50,Mid~ 90,Slow"));
    struct Case {
        const char* answer;
        const char* stored;  // once the box has closed
    } cases[] = {
        {"Al", " 10,Old~ 30,Al~ 50,Mid"}, {"Mid", " 10,Old~ 30,Mid~ 50,Mid"}, {"", " 10,Old~ 30,~ 50,Mid"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", " 10,Old~ 50,Mid~ 90,Slow"));
        QString whileAsked;
        const BestTimes::NameAsker ask = [&](const QString&, const QString&, const QString&) {
            whileAsked = CRegSettings().GetSetting("BestTimes8810", "Top 10", "<none>");
            return QString(c.answer);
        };
        EXPECT_TRUE(BestTimes::RecordBestTime(store, {8, 8, 10}, 30, ask)) << c.answer;
        EXPECT_EQ(whileAsked, " 10,Old~ 30,Mid~ 50,Mid") << c.answer;  // a kill now loses nothing
        EXPECT_EQ(Stored(), c.stored) << c.answer;
    }
}

TEST_F(Tables, TimeNoLongerGoodEnoughAfterAnotherWindowIsDropped) {
    EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", " 10,Old~ 90,Slow"));
    CRegSettings otherStore;
    BestTimes::NameAsker first = [&](const QString&, const QString&, const QString&) {
        Asker other{{"Fast"}, {}, {}, {}};
        EXPECT_TRUE(BestTimes::RecordBestTime(otherStore, {8, 8, 10}, 20, other.Fn()));
        return QString("Late");
    };
    EXPECT_FALSE(BestTimes::RecordBestTime(store, {8, 8, 10}, 50, first));
    EXPECT_EQ(Stored(), " 10,Old~ 20,Fast");
}

// The text functions on their own: what a table given directly (not through the store) does,
// including tables the store never hands out (an empty list).
TEST(TableTexts, PlacingAndEnteringKeepTheTableAndItsOrder) {
    struct Case {
        const char* stored;
        int32_t time;
        const char* name;
        const char* expected;  // joined table after entering, or nullptr when the time does not enter
    } cases[] = {
        {" 10,A~ 50,B~ 90,C", 40, "N", " 10,A~ 40,N~ 50,B"},
        {" 10,A~ 50,B~ 90,C", 95, "N", nullptr},
        {" 10,A~ 50,B~ 90,C", 90, "N", nullptr},  // equal to the last does not beat it
        {" 10,A~ 50,B~ 90,C", 5, "a~b,c", "  5,a b c~ 10,A~ 50,B"},
        {"junk~ 20,A", 30, "N", " 20,A~ 30,N"},  // the unreadable entry counts as 999
        {"", 1, "N",                             // the default table
         "  1,N~990,Anonymous~991,Anonymous~992,Anonymous~993,Anonymous~994,Anonymous~995,Anonymous~"
         "996,Anonymous~997,Anonymous~998,Anonymous"},
    };
    for (const Case& c : cases) {
        const QStringList table = BestTimes::RepairedTable(c.stored);
        const std::optional<BestTimes::Placement> at = BestTimes::PlaceTime(table, c.time);
        ASSERT_EQ(at.has_value(), c.expected != nullptr) << c.stored << " " << c.time;
        if (!at) continue;
        const QStringList entered = BestTimes::EnterTime(table, *at, c.time, c.name);
        EXPECT_EQ(entered.size(), table.size()) << c.stored;
        EXPECT_EQ(BestTimes::JoinTable(entered), c.expected) << c.stored;
    }
    EXPECT_FALSE(BestTimes::PlaceTime({}, 0));
    EXPECT_EQ(BestTimes::TableLines(" 20,b~ 10,A~bare"),
              QStringList({"1.\t 10\tA", "2.\t 20\tb", "3.\tbare\t"}));
}

// An entry's time is the text before its first ",", its name the field after it up to any
// further ","; whatever else a hand-edited store holds is unreadable or ignored.
TEST(TableTexts, EntriesReadTimeAndNameFields) {
    struct Case {
        const char* entry;
        std::optional<int16_t> time;
        const char* name;
        const char* line;  // as the best-times window shows it in first place
    } cases[] = {
        {" 45,Ann", 45, "Ann", "1.\t 45\tAnn"},
        {"45,Ann,extra,more", 45, "Ann", "1.\t45\tAnn"},
        {"45,", 45, "", "1.\t45\t"},
        {"45,,Late", 45, "", "1.\t45\t"},
        {"\t+7 ,B", 7, "B", "1.\t\t+7 \tB"},
        {"-32768,Min", -32768, "Min", "1.\t-32768\tMin"},
        {"32768,Over", std::nullopt, "Over", "1.\t32768\tOver"},
        {"4 5,Gap", std::nullopt, "Gap", "1.\t4 5\tGap"},
        {"+,Sign", std::nullopt, "Sign", "1.\t+\tSign"},
        {",Bob", std::nullopt, "Bob", "1.\t\tBob"},
        {"Ann", std::nullopt, "", "1.\tAnn\t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BestTimes::EntryTime(c.entry), c.time) << c.entry;
        EXPECT_EQ(BestTimes::EntryName(c.entry), QString(c.name)) << c.entry;
        EXPECT_EQ(BestTimes::TableLines(c.entry), QStringList{c.line}) << c.entry;
    }
}

TEST_F(Tables, TimeThatCannotBeWrittenIsKeptShownAndMergedLater) {
    EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", " 10,Old~ 50,Mid~ 90,Slow"));
    ASSERT_TRUE(temp.BlockWrites());
    BestTimes::PendingTimes pending;
    Asker asker{{"First"}, {}, {}, {}};
    EXPECT_FALSE(BestTimes::RecordBestTime(store, {8, 8, 10}, 30, asker.Fn(), pending));
    EXPECT_EQ(pending.entries.value("BestTimes8810"), QStringList{" 30,First"});
    EXPECT_EQ(BestTimes::DisplayLines(store, {8, 8, 10}, pending).value(0), "1.\t 30\tFirst");
    EXPECT_FALSE(BestTimes::WritePending(store, pending));

    // Writable again, after another window recorded a faster time: both are kept.
    temp.UnblockWrites();
    Asker other{{"Other"}, {}, {}, {}};
    ASSERT_TRUE(Record(20, other));
    EXPECT_TRUE(BestTimes::WritePending(store, pending));
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_EQ(Stored(), " 10,Old~ 20,Other~ 30,First");
}

}  // namespace
