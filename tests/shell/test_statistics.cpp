// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The statistics window, and the games the main window counts as they are played through its
// panel. (The store alone: tests/scores.)
#include "cgrid.h"
#include "cregsettings.h"
#include "frmfusefield.h"
#include "frmstatistics.h"
#include "gamerecord.h"
#include "grid.h"
#include "inputbox.h"
#include "mainpart.h"
#include "recordanalysis.h"
#include "statisticsprinter.h"
#include "statisticsstore.h"
#include "tempstore.h"
#include "toppart.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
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
#include <vector>

namespace {

const FieldSize kBeginner{8, 8, 10};
const FieldSize kExpert{16, 30, 99};
const FinishedGame kWin45{kBeginner, GameResult::Won, 45};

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
        Statistics::ToWinFigures(analysis.ThreeBVPerSecond, analysis.EfficiencyPercent);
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
    ASSERT_TRUE(temp.BlockWrites());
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
    temp.UnblockWrites();
    EXPECT_EQ(Statistics::Read(store, kBeginner).Played, 1);
}

}  // namespace
