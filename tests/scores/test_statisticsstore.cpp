// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The statistics in the settings store: what a game end writes, the repair of stored values, the
// games that wait for a store that cannot take them, and the reset.
#include "cregsettings.h"
#include "statisticsprinter.h"
#include "statisticsstore.h"
#include "tempstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

const FieldSize kBeginner{8, 8, 10};
const FieldSize kExpert{16, 30, 99};
const FinishedGame kWin45{kBeginner, GameResult::Won, 45};
const FinishedGame kLoss{kBeginner, GameResult::Lost, 0};

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class StatisticsStore : public ::testing::Test {
protected:
    QString Raw(const QString& key, const QString& section = "Statistics8x8x10") {
        return QSettings(temp.path() + "/FuseField/FuseField.conf", QSettings::IniFormat)
            .value(section + "/" + key, "<none>")
            .toString();
    }
    TempStore temp;
    CRegSettings store;
};

TEST_F(StatisticsStore, AGameEndWritesEveryValueOfItsSizesSection) {
    EXPECT_EQ(Statistics::Section(kBeginner), "Statistics8x8x10");
    EXPECT_EQ(Statistics::Section(kExpert), "Statistics16x30x99");
    EXPECT_EQ(Statistics::Section({8, 8, 10, true}), "LogicStatistics8x8x10");
    EXPECT_EQ(Statistics::Read(store, kBeginner), FieldStatistics{});

    ASSERT_TRUE(Statistics::RecordGame(store, kWin45));
    ASSERT_TRUE(Statistics::RecordGame(store, kLoss));
    ASSERT_TRUE(Statistics::RecordGame(store, {kBeginner, GameResult::Abandoned, 0}));
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{3, 1, -2, 1, 2, 45, 1}));
    // As the file holds it, one key per value.
    const std::pair<const char*, const char*> stored[] = {{"Rows", "8"},
                                                          {"Cols", "8"},
                                                          {"Bombs", "10"},
                                                          {"Played", "3"},
                                                          {"Won", "1"},
                                                          {"CurrentStreak", "-2"},
                                                          {"LongestWinningStreak", "1"},
                                                          {"LongestLosingStreak", "2"},
                                                          {"WinningTimeTotal", "45"},
                                                          {"WinningTimeCount", "1"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Raw(key), value) << key;
    EXPECT_EQ(Raw("Played", "Statistics16x30x99"), "<none>");
}

TEST_F(StatisticsStore, BadValuesAreRepairedOneByOneAfterTheFileIsCopiedAside) {
    EXPECT_TRUE(store.SaveSettings("Statistics8x8x10", {{"Played", "99999999999999999999"},
                                                        {"Won", "3"},
                                                        {"CurrentStreak", "-2"},
                                                        {"LongestWinningStreak", "2"},
                                                        {"LongestLosingStreak", "4"},
                                                        {"WinningTimeTotal", "120"},
                                                        {"WinningTimeCount", "3"}}));
    const QByteArray before = FileBytes(store.Location());
    // Played is the least the other figures allow: 3 wins and a losing streak of 4.
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{7, 3, -2, 2, 4, 120, 3}));
    ASSERT_TRUE(Statistics::RecordGame(store, kWin45));
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{8, 4, 1, 2, 4, 165, 4}));
    EXPECT_EQ(Raw("Played"), "8");
    EXPECT_EQ(FileBytes(store.Location() + ".damaged"), before);

    // Figures that read well are written over without a copy.
    QFile::remove(store.Location() + ".damaged");
    ASSERT_TRUE(Statistics::RecordGame(store, kLoss));
    EXPECT_FALSE(QFileInfo::exists(store.Location() + ".damaged"));
}

TEST_F(StatisticsStore, WinFiguresAreKeptPerSizeReadAloneAndResetWithTheRest) {
    // A file from before the win figures (and the separated section names): they read as none,
    // and the next game writes them without taking the file for damaged.
    EXPECT_TRUE(store.SaveSettings("Statistics8810", {{"Rows", "8"},
                                                      {"Cols", "8"},
                                                      {"Bombs", "10"},
                                                      {"Played", "3"},
                                                      {"Won", "1"},
                                                      {"CurrentStreak", "1"},
                                                      {"LongestWinningStreak", "1"},
                                                      {"LongestLosingStreak", "2"},
                                                      {"WinningTimeTotal", "45"},
                                                      {"WinningTimeCount", "1"}}));
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{3, 1, 1, 1, 2, 45, 1}));
    const FieldSize logic{8, 8, 10, true};
    ASSERT_TRUE(Statistics::RecordGame(store, {kBeginner, GameResult::Won, 30, {1250, 667}}));
    ASSERT_TRUE(Statistics::RecordGame(store, {kBeginner, GameResult::Lost, 0, {9000, 2000}}));
    ASSERT_TRUE(Statistics::RecordGame(store, {logic, GameResult::Won, 20, {3000, 500}}));
    EXPECT_FALSE(QFileInfo::exists(store.Location() + ".damaged"));
    EXPECT_EQ(Raw("BestThreeBVPerSecond"), "1250");  // thousandths
    EXPECT_EQ(Raw("WonEfficiencyTotal"), "667");     // tenths of a percent
    EXPECT_EQ(Raw("WonEfficiencyCount"), "1");
    EXPECT_EQ(Raw("BestThreeBVPerSecond", "LogicStatistics8x8x10"), "3000");
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{5, 2, -1, 2, 2, 75, 2, 1250, 667, 1}));

    // A bad value is repaired alone, after the file is copied aside.
    EXPECT_TRUE(store.SaveSetting("Statistics8x8x10", "WonEfficiencyCount", "3"));  // more than the wins
    const QByteArray before = FileBytes(store.Location());
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{5, 2, -1, 2, 2, 75, 2, 1250, 0, 0}));
    ASSERT_TRUE(Statistics::RecordGame(store, {kBeginner, GameResult::Won, 15, {2000, 1000}}));
    EXPECT_EQ(FileBytes(store.Location() + ".damaged"), before);
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{6, 3, 1, 2, 2, 90, 3, 2000, 1000, 1}));

    // Unwritten games count their figures as the stored ones do; a reset clears them too.
    Statistics::UnwrittenGames unwritten{{kBeginner, GameResult::Won, 10, {4000, 800}}};
    EXPECT_EQ(Statistics::Read(store, kBeginner, unwritten).BestThreeBVPerSecond, 4000);
    EXPECT_EQ(Statistics::StoredFigures(store, unwritten).front().second.WonEfficiencyCount, 2);
    ASSERT_TRUE(Statistics::Reset(store, kBeginner, unwritten));
    EXPECT_EQ(Statistics::Read(store, kBeginner), FieldStatistics{});
    EXPECT_EQ(Raw("BestThreeBVPerSecond"), "0");
    EXPECT_EQ(Statistics::Read(store, logic).BestThreeBVPerSecond, 3000);  // its own section
}

TEST_F(StatisticsStore, SizesWithGamesAreListedInOrderAndResetClearsOnlyStatistics) {
    EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", " 30,Ann~990,Anonymous"));
    EXPECT_TRUE(Statistics::RecordGame(store, {kExpert, GameResult::Lost, 0}));
    EXPECT_TRUE(Statistics::RecordGame(store, kWin45));
    EXPECT_TRUE(Statistics::RecordGame(store, {{20, 25, 60}, GameResult::Abandoned, 0}));
    // Sections that do not name the size they hold, or are not statistics, are not listed.
    EXPECT_TRUE(store.SaveSettings("Statistics999",
                                   {{"Rows", "9"}, {"Cols", "9"}, {"Bombs", "10"}, {"Played", "1"}}));
    EXPECT_TRUE(store.SaveSettings("Statistics9910",
                                   {{"Rows", "9"}, {"Cols", "x"}, {"Bombs", "10"}, {"Played", "1"}}));
    EXPECT_EQ(Statistics::StoredSizes(store), (std::vector<FieldSize>{kBeginner, kExpert, {20, 25, 60}}));

    Statistics::UnwrittenGames unwritten{{kBeginner, GameResult::Lost, 0}, {kExpert, GameResult::Lost, 0}};
    ASSERT_TRUE(Statistics::Reset(store, kBeginner, unwritten));
    EXPECT_EQ(unwritten, (Statistics::UnwrittenGames{{kExpert, GameResult::Lost, 0}}));
    EXPECT_EQ(Statistics::Read(store, kBeginner), FieldStatistics{});
    EXPECT_EQ(Statistics::StoredSizes(store), (std::vector<FieldSize>{kExpert, {20, 25, 60}}));
    EXPECT_EQ(store.GetSetting("BestTimes8810", "Top 10", ""), " 30,Ann~990,Anonymous");
    EXPECT_EQ(Statistics::BestTime(store, kBeginner).Time, "30");
    EXPECT_EQ(Statistics::BestTime(store, kBeginner).Name, "Ann");
    // The default table's placeholders are nobody's best time.
    EXPECT_EQ(Statistics::BestTime(store, kExpert).Time, "");
    EXPECT_EQ(Statistics::BestTime(store, kExpert).Name, "");
    EXPECT_TRUE(
        store.SaveSetting("BestTimes163099", "Top 10", "990,Anonymous~999,Anonymous~ 12,Anonymous~nocomma"));
    EXPECT_EQ(Statistics::BestTime(store, kExpert).Time, "12");  // a player may be called so
}

TEST(StatisticsSections, AJoinedNameOfAnOlderFileIsReadForTheOneSizeItsValuesName) {
    // 8 × 18 and 81 × 8 with 10 bombs shared the joined name "Statistics81810": one set of counts,
    // under the Rows, Cols and Bombs of the size that wrote it last.
    const FieldSize narrow{8, 18, 10}, tall{81, 8, 10};
    EXPECT_EQ(Statistics::Section(narrow), "Statistics8x18x10");
    EXPECT_EQ(Statistics::Section(tall), "Statistics81x8x10");
    const FieldStatistics old{5, 2, 1, 1, 2, 90, 2};
    for (const auto& [last, other] : {std::pair{tall, narrow}, std::pair{narrow, tall}}) {
        SCOPED_TRACE(testing::PrintToString(last) + " wrote last");
        const TempStore temp;
        CRegSettings store;
        ASSERT_TRUE(store.SaveSettings("Statistics81810", {{"Rows", QString::number(last.Rows)},
                                                           {"Cols", QString::number(last.Cols)},
                                                           {"Bombs", "10"},
                                                           {"Played", "5"},
                                                           {"Won", "2"},
                                                           {"CurrentStreak", "1"},
                                                           {"LongestWinningStreak", "1"},
                                                           {"LongestLosingStreak", "2"},
                                                           {"WinningTimeTotal", "90"},
                                                           {"WinningTimeCount", "2"}}));
        EXPECT_EQ(Statistics::Read(store, last), old);
        EXPECT_EQ(Statistics::Read(store, other), FieldStatistics{});
        EXPECT_EQ(Statistics::StoredSizes(store), std::vector<FieldSize>{last});

        // Each size's next game goes to its own section, over what it read; the joined section
        // stays as it was, and no longer counts for a size that has a section of its own.
        ASSERT_TRUE(Statistics::RecordGame(store, {other, GameResult::Won, 30}));
        ASSERT_TRUE(Statistics::RecordGame(store, {last, GameResult::Lost, 0}));
        EXPECT_EQ(Statistics::Read(store, other), (FieldStatistics{1, 1, 1, 1, 0, 30, 1}));
        EXPECT_EQ(Statistics::Read(store, last), (FieldStatistics{6, 2, -1, 1, 2, 90, 2}));
        EXPECT_EQ(Statistics::StoredSizes(store), (std::vector<FieldSize>{narrow, tall}));
        EXPECT_EQ(store.GetSetting("Statistics81810", "Played", ""), "5");
        EXPECT_EQ(store.GetSetting(Statistics::Section(last), "Rows", ""), QString::number(last.Rows));

        // A reset writes the size's own section: the joined one is not read for it again.
        Statistics::UnwrittenGames none;
        ASSERT_TRUE(Statistics::Reset(store, last, none));
        EXPECT_EQ(Statistics::Read(store, last), FieldStatistics{});
        EXPECT_EQ(Statistics::StoredSizes(store), std::vector<FieldSize>{other});
    }
    // A joined section whose values name a size of another name is no size's.
    const TempStore temp;
    CRegSettings store;
    ASSERT_TRUE(store.SaveSettings("Statistics81810",
                                   {{"Rows", "8"}, {"Cols", "8"}, {"Bombs", "10"}, {"Played", "3"}}));
    for (const FieldSize& size : {narrow, tall, kBeginner})
        EXPECT_EQ(Statistics::Read(store, size), FieldStatistics{}) << testing::PrintToString(size);
    EXPECT_TRUE(Statistics::StoredSizes(store).empty());
}

// The Statistics window's one look at the store reads the file by a pass of its own where it
// can: it gives every figure and best time the store's own reads give, the waiting games and
// times counted in, on files the game writes (an older file's joined names too), files with values
// to repair, and files it leaves to QSettings.
TEST_F(StatisticsStore, TheWindowsSnapshotReadsAsTheStoreDoes) {
    const QByteArray sizes =
        "[BestTimes8810]\nTop%2010=\" 45,a\\\\b~990,Anonymous~ 7,\\\"Q\\\"\"\n\n"
        "[BestTimes163099]\nTop%2010=\"990,Anonymous~999,Anonymous~ 12,Anonymous~nocomma\"\n\n"
        "[BestTimes202560]\nTop%2010=\n\n"
        "[BestTimes91010]\nTop%2010=\"xx,J\xc3\xbcrgen~ 50,Bo\"\n\n"
        "[LogicBestTimes8x8x10]\nTop%2010=\" 33,Lu~990,Anonymous\"\n\n"
        "[LogicStatistics8x8x10]\nBombs=10\nCols=8\nPlayed=2\nRows=8\nWon=1\nWinningTimeCount=1\n"
        "WinningTimeTotal=33\n\n"
        "[Statistics16x30x99]\nBombs=99\nCols=30\nPlayed=99999999999999999999\nRows=16\nWon=4\n\n"
        "[Statistics20x25x60]\nBombs=60\nCols=25\nPlayed=0\nRows=20\n\n"
        "[Statistics8x8x10]\nBombs=10\nCols=8\nCurrentStreak=-2\nPlayed=5\nRows=8\nWon=7\n"
        "BestThreeBVPerSecond=1250\nWonEfficiencyCount=1\nWonEfficiencyTotal=800\n\n"
        "[Statistics8810]\nBombs=10\nCols=8\nPlayed=9\nRows=8\n\n"
        "[Statistics91010]\nBombs=10\nCols=10\nPlayed=1\nRows=9\n\n"
        "[Statistics9x9x10]\nBombs=10\nCols=9\nPlayed=1\nRows=8\n";
    const Statistics::UnwrittenGames unwritten = {kWin45, {{24, 30, 100}, GameResult::Lost, 0}};
    BestTimes::PendingTimes pending;
    pending.entries["BestTimes202560"] = QStringList{" 20,Cy"};
    pending.renames["BestTimes8810"] = {{" 45,a\\b", " 45,Al"}};
    const std::vector<FieldSize> asked = {kBeginner,        kExpert,       {20, 25, 60}, {9, 10, 10},
                                          {8, 8, 10, true}, {24, 30, 100}, {9, 9, 10}};
    for (const auto& [what, tail, scanned] :
         {std::tuple<const char*, QByteArray, bool>{"as written", "", true},
          {"left to QSettings", "; a comment\n", false}}) {
        SCOPED_TRACE(what);
        QDir().mkpath(temp.path() + "/FuseField");
        QFile file(temp.path() + "/FuseField/FuseField.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(sizes + tail);
        file.close();
        const Statistics::Snapshot snapshot(store);
        EXPECT_EQ(snapshot.Scanned(), scanned);
        EXPECT_EQ(snapshot.StoredFigures(unwritten), Statistics::StoredFigures(store, unwritten));
        EXPECT_EQ(snapshot.StoredFigures(unwritten).size(), 5u);  // not 20 x 25 (no game) nor 9 x 9
        for (const FieldSize& size : asked) {
            for (const BestTimes::PendingTimes& times : {BestTimes::PendingTimes{}, pending}) {
                const Statistics::BestEntry shown = snapshot.BestTime(size, times);
                const Statistics::BestEntry stored = Statistics::BestTime(store, size, times);
                EXPECT_EQ(shown.Time, stored.Time) << testing::PrintToString(size);
                EXPECT_EQ(shown.Name, stored.Name) << testing::PrintToString(size);
            }
        }
    }
}

TEST_F(StatisticsStore, GamesTheStoreCannotTakeAreKeptShownAndWrittenAtTheNextChance) {
    ASSERT_TRUE(Statistics::RecordGame(store, kWin45));
    ASSERT_TRUE(temp.BlockWrites());
    Statistics::UnwrittenGames unwritten;
    EXPECT_FALSE(Statistics::RecordGame(store, kLoss, unwritten));
    EXPECT_FALSE(Statistics::RecordGame(store, {kExpert, GameResult::Won, 300}, unwritten));
    EXPECT_EQ(unwritten.size(), 2u);
    EXPECT_EQ(Statistics::Read(store, kExpert, unwritten), (FieldStatistics{1, 1, 1, 1, 0, 300, 1}));
    EXPECT_EQ(Statistics::StoredSizes(store, unwritten), (std::vector<FieldSize>{kBeginner, kExpert}));

    temp.UnblockWrites();
    // The stored win and the two kept games, with the next one.
    EXPECT_TRUE(Statistics::RecordGame(store, kWin45, unwritten));
    EXPECT_TRUE(unwritten.empty());
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{3, 2, 1, 1, 1, 90, 2}));
    EXPECT_EQ(Statistics::Read(store, kExpert), (FieldStatistics{1, 1, 1, 1, 0, 300, 1}));
    EXPECT_TRUE(Statistics::WriteUnwritten(store, unwritten));
}

TEST_F(StatisticsStore, NothingIsWrittenWithoutTheLockAndTheGamesWaitForIt) {
    ASSERT_TRUE(Statistics::RecordGame(store, kWin45));
    CRegSettings other;  // another window, in the middle of its own update
    Statistics::UnwrittenGames unwritten;
    {
        const CRegSettings::Lock held = other.LockStore();
        ASSERT_TRUE(held);
        const QByteArray before = FileBytes(store.Location());
        EXPECT_FALSE(Statistics::RecordGame(store, kLoss, unwritten));
        EXPECT_EQ(unwritten, (Statistics::UnwrittenGames{kLoss}));
        EXPECT_EQ(FileBytes(store.Location()), before);
        // Its own update goes through, over what the store holds.
        ASSERT_TRUE(Statistics::RecordGame(other, kWin45));
        // Nor can the waiting games reset away.
        EXPECT_FALSE(Statistics::Reset(store, kBeginner, unwritten));
        EXPECT_EQ(unwritten.size(), 1u);
    }
    EXPECT_TRUE(Statistics::WriteUnwritten(store, unwritten));
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{3, 2, -1, 2, 1, 90, 2}));
}

TEST_F(StatisticsStore, AResetThatCannotBeWrittenKeepsTheGamesWaiting) {
    ASSERT_TRUE(Statistics::RecordGame(store, kWin45));
    ASSERT_TRUE(temp.BlockWrites());
    Statistics::UnwrittenGames unwritten;
    EXPECT_FALSE(Statistics::RecordGame(store, kLoss, unwritten));
    EXPECT_FALSE(Statistics::Reset(store, kBeginner, unwritten));
    EXPECT_EQ(unwritten, (Statistics::UnwrittenGames{kLoss}));
    temp.UnblockWrites();
    EXPECT_TRUE(Statistics::WriteUnwritten(store, unwritten));
    EXPECT_EQ(Statistics::Read(store, kBeginner).Played, 2);
}

TEST_F(StatisticsStore, TwoStoreObjectsTakingTurnsLoseNoGame) {
    // Each counts over what the store holds now: a game the other one counted between two of
    // its own is read again, not written over. (Two programs at once: tests/proof.)
    CRegSettings other;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Statistics::RecordGame(store, kWin45));
        ASSERT_TRUE(Statistics::RecordGame(other, kLoss));
    }
    EXPECT_EQ(Statistics::Read(store, kBeginner), (FieldStatistics{10, 5, -1, 1, 1, 225, 5}));
}

}  // namespace
