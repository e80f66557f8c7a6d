// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The statistics in the settings store, the statistics window, and the games the main window
// counts as they are played through its panel.
#include "cgrid.h"
#include "cregsettings.h"
#include "frmfusefield.h"
#include "frmstatistics.h"
#include "gamerecord.h"
#include "grid.h"
#include "inputbox.h"
#include "mainpart.h"
#include "recordanalysis.h"
#include "statistics.h"
#include "tempstore.h"
#include "toppart.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

inline std::ostream& operator<<(std::ostream& os, const FieldStatistics& f) {
    return os << "{" << f.Played << ", " << f.Won << ", " << f.CurrentStreak << ", " << f.LongestWinningStreak
              << ", " << f.LongestLosingStreak << ", " << f.WinningTimeTotal << ", " << f.WinningTimeCount
              << ", " << f.BestThreeBVPerSecond << ", " << f.WonEfficiencyTotal << ", "
              << f.WonEfficiencyCount << "}";
}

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
    QString Raw(const QString& key, const QString& section = "Statistics8810") {
        return QSettings(temp.path() + "/FuseField/FuseField.conf", QSettings::IniFormat)
            .value(section + "/" + key, "<none>")
            .toString();
    }
    TempStore temp;
    CRegSettings store;
};

TEST_F(StatisticsStore, AGameEndWritesEveryValueOfItsSizesSection) {
    EXPECT_EQ(Statistics::Section(kBeginner), "Statistics8810");
    EXPECT_EQ(Statistics::Section(kExpert), "Statistics163099");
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
    EXPECT_EQ(Raw("Played", "Statistics163099"), "<none>");
}

TEST_F(StatisticsStore, BadValuesAreRepairedOneByOneAfterTheFileIsCopiedAside) {
    EXPECT_TRUE(store.SaveSettings("Statistics8810", {{"Played", "99999999999999999999"},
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
    // A file from before the win figures: they read as none, and the next game writes them
    // without taking the file for damaged.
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
    EXPECT_TRUE(store.SaveSetting("Statistics8810", "WonEfficiencyCount", "3"));  // more than the wins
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

TEST_F(StatisticsStore, GamesTheStoreCannotTakeAreKeptShownAndWrittenAtTheNextChance) {
    ASSERT_TRUE(Statistics::RecordGame(store, kWin45));
    // A configuration folder whose parent is a regular file cannot be created, even by root.
    QFile blocker(temp.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + "/config");
    Statistics::UnwrittenGames unwritten;
    EXPECT_FALSE(Statistics::RecordGame(store, kLoss, unwritten));
    EXPECT_FALSE(Statistics::RecordGame(store, {kExpert, GameResult::Won, 300}, unwritten));
    EXPECT_EQ(unwritten.size(), 2u);
    EXPECT_EQ(Statistics::Read(store, kExpert, unwritten), (FieldStatistics{1, 1, 1, 1, 0, 300, 1}));
    EXPECT_EQ(Statistics::StoredSizes(store, unwritten), (std::vector<FieldSize>{kBeginner, kExpert}));

    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.path());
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
    QFile blocker(temp.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + "/config");
    Statistics::UnwrittenGames unwritten;
    EXPECT_FALSE(Statistics::RecordGame(store, kLoss, unwritten));
    EXPECT_FALSE(Statistics::Reset(store, kBeginner, unwritten));
    EXPECT_EQ(unwritten, (Statistics::UnwrittenGames{kLoss}));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.path());
    EXPECT_TRUE(Statistics::WriteUnwritten(store, unwritten));
    EXPECT_EQ(Statistics::Read(store, kBeginner).Played, 2);
}

// The Statistics window's one look at the store reads the file by a pass of its own where it
// can: it gives every figure and best time the store's own reads give, the waiting games and
// times counted in, on files the game writes, files with values to repair, and files it leaves
// to QSettings.
TEST_F(StatisticsStore, TheWindowsSnapshotReadsAsTheStoreDoes) {
    const QByteArray sizes =
        "[BestTimes8810]\nTop%2010=\" 45,a\\\\b~990,Anonymous~ 7,\\\"Q\\\"\"\n\n"
        "[BestTimes163099]\nTop%2010=\"990,Anonymous~999,Anonymous~ 12,Anonymous~nocomma\"\n\n"
        "[BestTimes202560]\nTop%2010=\n\n"
        "[BestTimes91010]\nTop%2010=\"xx,J\xc3\xbcrgen~ 50,Bo\"\n\n"
        "[LogicBestTimes8x8x10]\nTop%2010=\" 33,Lu~990,Anonymous\"\n\n"
        "[LogicStatistics8x8x10]\nBombs=10\nCols=8\nPlayed=2\nRows=8\nWon=1\nWinningTimeCount=1\n"
        "WinningTimeTotal=33\n\n"
        "[Statistics163099]\nBombs=99\nCols=30\nPlayed=99999999999999999999\nRows=16\nWon=4\n\n"
        "[Statistics202560]\nBombs=60\nCols=25\nPlayed=0\nRows=20\n\n"
        "[Statistics8810]\nBombs=10\nCols=8\nCurrentStreak=-2\nPlayed=5\nRows=8\nWon=7\n"
        "BestThreeBVPerSecond=1250\nWonEfficiencyCount=1\nWonEfficiencyTotal=800\n\n"
        "[Statistics91010]\nBombs=10\nCols=10\nPlayed=1\nRows=9\n\n"
        "[Statistics999]\nBombs=10\nCols=9\nPlayed=1\nRows=9\n";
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
                EXPECT_EQ(shown.Time, stored.Time) << size.Rows << "x" << size.Cols << "x" << size.Bombs;
                EXPECT_EQ(shown.Name, stored.Name) << size.Rows << "x" << size.Cols << "x" << size.Bombs;
            }
        }
    }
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

// --- the window ------------------------------------------------------------------------------

QString AccessibleName(QObject* object) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    return node ? node->text(QAccessible::Name) : QStringLiteral("<no accessible object>");
}

// Answers the next Yes/No question with `button`, once it is up.
void Answer(QMessageBox::StandardButton button, QString* question = nullptr) {
    QTimer::singleShot(0, [button, question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (question) *question = box->text();
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        box->button(button)->click();
    });
}

std::vector<frmStatistics::Entry> TwoEntries() {
    return {{kBeginner, "Beginner, 8 × 8, 10 bombs", {3, 2, -1, 2, 1, 61, 2}, "30", "Ann"},
            {kExpert, "Expert, 16 × 30, 99 bombs", {1, 1, 1, 1, 0, 300, 1}, "990", "Anonymous"}};
}

TEST(StatisticsWindow, ShowsTheChosenSizesFigures) {
    frmStatistics window;
    EXPECT_EQ(window.windowTitle(), "Statistics");
    window.SetEntries(TwoEntries(), 1);
    EXPECT_EQ(window.Shown(frmStatistics::Played), "1");
    EXPECT_EQ(window.Shown(frmStatistics::BestTime), "990 seconds, Anonymous");
    window.lstSizes()->setCurrentRow(0);
    const QStringList shown = {window.Shown(frmStatistics::Played),
                               window.Shown(frmStatistics::Won),
                               window.Shown(frmStatistics::WinRate),
                               window.Shown(frmStatistics::CurrentStreak),
                               window.Shown(frmStatistics::LongestWinningStreak),
                               window.Shown(frmStatistics::LongestLosingStreak),
                               window.Shown(frmStatistics::AverageTime),
                               window.Shown(frmStatistics::BestTime)};
    EXPECT_EQ(shown, QStringList({"3", "2", "67%", "1 loss", "2", "1", "31 seconds", "30 seconds, Ann"}));
    EXPECT_EQ(frmStatistics::StreakText(4), "4 wins");
    EXPECT_EQ(frmStatistics::StreakText(-3), "3 losses");
    EXPECT_EQ(frmStatistics::StreakText(0), "none");
    EXPECT_EQ(frmStatistics::BestTimeText("", ""), "none");
    EXPECT_EQ(frmStatistics::BestTimeText("1", ""), "1 second");
    EXPECT_EQ(frmStatistics::BestTimeText("x9", "Bo"), "x9, Bo");  // a damaged table as it stands
}

// The window keeps one width whatever size is chosen, and a long name does not widen it: the name
// is shown elided, whole in the figure's tooltip and accessible name. A size without games shows
// "none" for its win rate, as for its other empty figures.
TEST(StatisticsWindow, KeepsOneWidthAndElidesALongName) {
    const QString longName = QString("Bartholomew ").repeated(8).trimmed();  // 95 characters
    std::vector<frmStatistics::Entry> entries = TwoEntries();
    entries.push_back({{20, 25, 60}, "20 × 25, 60 bombs", {}, "", ""});
    entries.push_back({{24, 30, 200}, "24 × 30, 200 bombs", {9, 4, 2, 3, 5, 4000, 4}, "999", longName});
    frmStatistics window;
    window.SetEntries(entries, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int width = window.width();
    for (int row : {1, 2, 3, 0, 3}) {
        window.lstSizes()->setCurrentRow(row);
        QApplication::processEvents();
        EXPECT_EQ(window.width(), width) << "row " << row;
    }
    EXPECT_LT(width, 700);

    window.lstSizes()->setCurrentRow(2);
    EXPECT_EQ(window.Shown(frmStatistics::WinRate), "none");
    EXPECT_EQ(window.Shown(frmStatistics::Played), "0");

    window.lstSizes()->setCurrentRow(3);
    const QString whole = "999 seconds, " + longName;
    QLabel* best = window.lblValue(frmStatistics::BestTime);
    EXPECT_TRUE(best->text().startsWith("999 seconds, Bartholomew")) << best->text().toStdString();
    EXPECT_LT(best->text().size(), whole.size());
    EXPECT_EQ(best->toolTip(), whole);
    EXPECT_EQ(AccessibleName(best), "Best time: " + whole);

    window.lstSizes()->setCurrentRow(0);  // a name that fits is shown whole, with no tooltip
    EXPECT_EQ(best->text(), "30 seconds, Ann");
    EXPECT_EQ(best->toolTip(), "");
}

TEST(StatisticsWindow, ShowsTheWinsBest3BVPerSecondAndAverageEfficiency) {
    std::vector<frmStatistics::Entry> entries = TwoEntries();
    entries[0].Figures.BestThreeBVPerSecond = 1250;
    entries[0].Figures.WonEfficiencyTotal = 1335;  // 66.7 % and 66.8 %
    entries[0].Figures.WonEfficiencyCount = 2;
    frmStatistics window;
    window.SetEntries(entries, 0);
    EXPECT_EQ(window.Caption(frmStatistics::BestThreeBVPerSecond), "Best 3BV per second:");
    EXPECT_EQ(window.Caption(frmStatistics::AverageEfficiency), "Average efficiency:");
    EXPECT_EQ(window.Shown(frmStatistics::BestThreeBVPerSecond), "1.25");
    EXPECT_EQ(window.Shown(frmStatistics::AverageEfficiency), "67 %");
    EXPECT_EQ(AccessibleName(window.lblValue(frmStatistics::BestThreeBVPerSecond)),
              "Best 3BV per second: 1.25");
    EXPECT_EQ(AccessibleName(window.lblValue(frmStatistics::AverageEfficiency)), "Average efficiency: 67 %");
    window.lstSizes()->setCurrentRow(1);  // a win, but no figures of it
    EXPECT_EQ(window.Shown(frmStatistics::BestThreeBVPerSecond), "none");
    EXPECT_EQ(window.Shown(frmStatistics::AverageEfficiency), "none");
    EXPECT_EQ(AccessibleName(window.lblValue(frmStatistics::AverageEfficiency)), "Average efficiency: none");
}

TEST(StatisticsWindow, ResetAsksFirstAndOnlyYesRequestsIt) {
    frmStatistics window;
    window.SetEntries(TwoEntries(), 0);
    std::vector<FieldSize> requested;
    QObject::connect(&window, &frmStatistics::ResetRequested, [&](const FieldSize& size) {
        requested.push_back(size);
        window.SetFigures(size, {});
    });
    QString question;
    Answer(QMessageBox::No, &question);
    window.cmdReset()->click();
    EXPECT_TRUE(question.contains("Beginner, 8 × 8, 10 bombs")) << question.toStdString();
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(window.Shown(frmStatistics::Played), "3");
    Answer(QMessageBox::Yes);
    window.cmdReset()->click();
    EXPECT_EQ(requested, std::vector<FieldSize>{kBeginner});
    EXPECT_EQ(window.Shown(frmStatistics::Played), "0");
    EXPECT_EQ(window.Shown(frmStatistics::WinRate), "none");
    EXPECT_EQ(window.Shown(frmStatistics::AverageTime), "none");
    EXPECT_EQ(window.Shown(frmStatistics::BestTime), "30 seconds, Ann");  // best times stay
}

TEST(StatisticsWindow, EveryControlIsNamedAndTheKeyboardReachesThem) {
    frmStatistics window;
    window.SetEntries(TwoEntries(), 0);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(AccessibleName(window.lstSizes()), "Field sizes");
    EXPECT_EQ(AccessibleName(window.cmdReset()), "Reset");
    EXPECT_EQ(AccessibleName(window.cmdOK()), "OK");
    EXPECT_EQ(AccessibleName(window.lblValue(frmStatistics::WinRate)), "Win rate: 67%");
    EXPECT_EQ(AccessibleName(window.lblValue(frmStatistics::BestTime)), "Best time: 30 seconds, Ann");

    EXPECT_EQ(QApplication::focusWidget(), window.lstSizes());
    QTest::keyClick(window.lstSizes(), Qt::Key_Down);  // arrows choose another size
    EXPECT_EQ(window.CurrentEntry(), 1);
    EXPECT_EQ(window.Shown(frmStatistics::Played), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.cmdReset());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.cmdOK());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// --- games counted by the main window -------------------------------------------------------

class CountedGames : public ::testing::Test {
protected:
    void SetUp() override {
        surface::SetInputBoxProvider(
            [](const QString&, const QString&, const QString&) { return QString("Ann"); });
    }
    void TearDown() override { surface::SetInputBoxProvider({}); }

    // Bombs on the first ten tiles of a Beginner field: tile 1 loses, tile 64 wins.
    static void FixBombs(frmFuseField& w) {
        w.MainPart1()->Grid1()->setFixedBombs(std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        w.MainPart1()->BuildGrid();
        w.MainPart1()->Grid1()->setFixedBombs(std::nullopt);
    }
    static void Click(frmFuseField& w, int tile) {
        w.MainPart1()->Grid1()->imgCell_MouseDown(tile, 1, 0, 0, 0);
        w.MainPart1()->Grid1()->imgCell_MouseUp(tile, 1, 0, 0, 0);
    }
    FieldStatistics Beginner() { return Statistics::Read(store, kBeginner); }

    TempStore temp;
    CRegSettings store;
};

TEST_F(CountedGames, WinsLossesNewFieldsAndTheCloseAreCountedOnTheirSize) {
    {
        frmFuseField w;
        FixBombs(w);
        Click(w, 1);  // lost
        EXPECT_EQ(Beginner(), (FieldStatistics{1, 0, -1, 0, 1, 0, 0}));
        w.mnuGameNew()->trigger();  // after the loss: no second game
        w.mnuGameNew()->trigger();  // nothing pressed: no game
        EXPECT_EQ(Beginner().Played, 1);
        FixBombs(w);
        w.MainPart1()->Grid1()->imgCell_MouseDown(64, 1, 0, 0, 0);
        w.MainPart1()->setTimerValue(42);
        w.MainPart1()->Grid1()->imgCell_MouseUp(64, 1, 0, 0, 0);  // won in 42 s
        // One opening cleared by one press (efficiency 100 %), in no time the record measured (no
        // 3BV per second).
        EXPECT_EQ(Beginner(), (FieldStatistics{2, 1, 1, 1, 1, 42, 1, 0, 1000, 1}));
        EXPECT_EQ(store.GetSetting("BestTimes8810", "Top 10", "").left(7), " 42,Ann");

        w.MainPart1()->Grid1()->imgCell_MouseDown(64, 2, 0, 0, 0);  // a disabled field: no press
        w.mnuGameNew()->trigger();
        w.MainPart1()->Grid1()->imgCell_MouseDown(30, 2, 0, 0, 0);  // a flag starts the game
        w.mnuGameExpert()->trigger();                               // abandoned on Beginner
        EXPECT_EQ(Beginner(), (FieldStatistics{3, 1, -1, 1, 1, 42, 1, 0, 1000, 1}));
        EXPECT_EQ(Statistics::Read(store, kExpert), FieldStatistics{});
        w.MainPart1()->Grid1()->imgCell_MouseDown(30, 1, 0, 0, 0);
        w.close();  // abandoned on Expert
        EXPECT_EQ(Statistics::Read(store, kExpert), (FieldStatistics{1, 0, -1, 0, 1, 0, 0}));
    }
    EXPECT_EQ(Statistics::Read(store, kExpert).Played, 1);  // the close counted once
}

TEST_F(CountedGames, AWinCountsItsRecordsFiguresAndALossNone) {
    frmFuseField w;
    FixBombs(w);
    w.MainPart1()->Grid1()->imgCell_MouseDown(64, 1, 0, 0, 0);
    QTest::qWait(40);  // the record measures the time from the press
    w.MainPart1()->Grid1()->imgCell_MouseUp(64, 1, 0, 0, 0);
    const std::optional<records::GameRecord> record = records::ReadRecord(w.LastRecord()).record;
    ASSERT_TRUE(record);
    const records::GameAnalysis analysis = records::Analyse(*record);
    ASSERT_TRUE(analysis.ThreeBVPerSecond);
    const WinFigures expected =
        GameStatistics::ToWinFigures(analysis.ThreeBVPerSecond, analysis.EfficiencyPercent);
    const FieldStatistics won = Beginner();
    EXPECT_EQ(won.BestThreeBVPerSecond, expected.ThreeBVPerSecond.value_or(-1));
    EXPECT_LE(won.BestThreeBVPerSecond, 25000);  // 3BV 1 in at least 40 ms
    EXPECT_EQ(won.WonEfficiencyTotal, 1000);
    EXPECT_EQ(won.WonEfficiencyCount, 1);

    w.mnuGameNew()->trigger();
    FixBombs(w);
    Click(w, 1);  // lost
    w.mnuGameNew()->trigger();
    w.MainPart1()->Grid1()->imgCell_MouseDown(30, 2, 0, 0, 0);
    w.mnuGameNew()->trigger();  // abandoned
    const FieldStatistics after = Beginner();
    EXPECT_EQ(after.Played, 3);
    EXPECT_EQ(after.BestThreeBVPerSecond, won.BestThreeBVPerSecond);
    EXPECT_EQ(after.WonEfficiencyTotal, 1000);
    EXPECT_EQ(after.WonEfficiencyCount, 1);
}

TEST_F(CountedGames, AFaceClickDuringTheHintsFlashAbandonsTheGameOnce) {
    frmFuseField w;
    TopPart* top = w.MainPart1()->TopPart1();
    w.MainPart1()->Grid1()->imgCell_MouseDown(30, 2, 0, 0, 0);
    QTimer::singleShot(0, top, [top] {
        top->imgSmily_MouseDown(1, 0, 0, 0);
        top->imgSmily_MouseUp(1, 0, 0, 0);
        top->imgSmily_Click();
    });
    w.mnuGameHint()->trigger();
    EXPECT_EQ(Beginner(), (FieldStatistics{1, 0, -1, 0, 1, 0, 0}));
    w.mnuGameHint()->trigger();  // a hint on the new field is no game
    w.close();
    EXPECT_EQ(Beginner().Played, 1);
}

TEST_F(CountedGames, TheWindowShowsTheCurrentSizeAmongEverySizePlayed) {
    EXPECT_TRUE(Statistics::RecordGame(store, {kExpert, GameResult::Won, 300}));
    EXPECT_TRUE(Statistics::RecordGame(store, {{20, 25, 60}, GameResult::Lost, 0}));
    frmFuseField w;  // Beginner, never played
    QStringList captions;
    int current = -1;
    QString played;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmStatistics*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < window->lstSizes()->count(); ++i) captions << window->lstSizes()->item(i)->text();
        current = window->CurrentEntry();
        played = window->Shown(frmStatistics::Played);
        window->lstSizes()->setCurrentRow(1);
        Answer(QMessageBox::Yes);
        window->cmdReset()->click();  // the Expert statistics
        QTimer::singleShot(0, window->cmdOK(), &QPushButton::click);
    });
    w.mnuGameStatistics()->trigger();
    EXPECT_EQ(captions,
              QStringList({"Beginner, 8 × 8, 10 bombs", "Expert, 16 × 30, 99 bombs", "20 × 25, 60 bombs"}));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(played, "0");
    EXPECT_EQ(Statistics::Read(store, kExpert), FieldStatistics{});
    EXPECT_EQ(Statistics::Read(store, {20, 25, 60}).Played, 1);
    EXPECT_TRUE(w.findChildren<frmStatistics*>().isEmpty());
}

TEST_F(CountedGames, AResetThatCouldNotBeWrittenIsToldAndChangesNothing) {
    EXPECT_TRUE(Statistics::RecordGame(store, kWin45));
    frmFuseField w;
    QFile blocker(temp.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + "/config");
    QString told, played;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmStatistics*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        // The warning that follows the Yes: read and closed once it is up.
        auto* watch = new QTimer(window);
        QObject::connect(watch, &QTimer::timeout, [&, window, watch] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->icon() != QMessageBox::Warning) return;
            watch->stop();
            told = box->text();
            box->button(QMessageBox::Ok)->click();
            played = window->Shown(frmStatistics::Played);
            QTimer::singleShot(0, window->cmdOK(), &QPushButton::click);
        });
        watch->start(5);
        Answer(QMessageBox::Yes);
        window->cmdReset()->click();
    });
    w.mnuGameStatistics()->trigger();
    EXPECT_TRUE(told.startsWith("The statistics of Beginner, 8 × 8, 10 bombs were not reset"))
        << told.toStdString();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.path());
    EXPECT_EQ(Statistics::Read(store, kBeginner).Played, 1);
}

}  // namespace
