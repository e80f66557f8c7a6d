// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Two game windows sharing one settings store lose no best time: not when one records while the
// other waits in its name box, and not when two programs write at the same moment. Nor do they
// lose a game from the statistics when both finish games at the same moment.
#include "store_fixture.h"
#include "wingame.h"

#include "besttimes.h"
#include "cregsettings.h"
#include "frmfusefield.h"
#include "grid.h"
#include "inputbox.h"
#include "mainpart.h"
#include "statisticsstore.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

namespace {

QStringList BeginnerTable() { return BestTimes::ReadTable(CRegSettings(), BestTimes::Section({8, 8, 10})); }

bool SortedByCode(const QStringList& table) {
    return std::is_sorted(table.begin(), table.end(),
                          [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
}

class TwoWindows : public ::testing::Test {
protected:
    void SetUp() override { proof::ClearStore(); }
    void TearDown() override {
        surface::SetInputBoxProvider({});
        proof::ClearStore();
    }
};

TEST_F(TwoWindows, ATimeRecordedWhileTheOtherWaitsForItsNameIsKept) {
    auto first = std::make_unique<frmFuseField>();
    auto second = std::make_unique<frmFuseField>();
    int asked = 0;
    // The first window's name box is open when the second window wins and records its time.
    surface::SetInputBoxProvider([&](const QString&, const QString&, const QString&) {
        if (++asked == 1) {
            EXPECT_TRUE(testing_support::WinGame(*second->MainPart1(), 12));
            EXPECT_TRUE(BeginnerTable().contains(" 12,Bea"));
            return QString("Al");
        }
        return QString("Bea");
    });
    ASSERT_TRUE(testing_support::WinGame(*first->MainPart1(), 30));
    ASSERT_EQ(asked, 2);

    const QStringList table = BeginnerTable();
    EXPECT_TRUE(table.contains(" 12,Bea")) << table.join('~').toStdString();
    EXPECT_TRUE(table.contains(" 30,Al")) << table.join('~').toStdString();
    EXPECT_EQ(table.size(), 10);
    EXPECT_TRUE(SortedByCode(table)) << table.join('~').toStdString();
}

// --- two programs at the same moment -------------------------------------------------------

// Starts this test program twice on the shared store, each running only `childTest`, with its
// name, the signal file under `goVariable` and what `more` adds to its environment. Both wait,
// each with its window open and its store read, until both are ready (each makes go + "." + its
// name); then the signal goes and both must end successfully.
void RunTwoChildrenAtOnce(const char* childTest, const char* goVariable, const QString& go,
                          const QString names[2],
                          const std::function<void(int, QProcessEnvironment&)>& more) {
    QProcess children[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FUSEFIELD_PROOF_CHILD_NAME", names[i]);
        env.insert(goVariable, go);
        env.insert("XDG_CONFIG_HOME", proof::ConfigHome());
        env.insert("FUSEFIELD_PROOF_SHARED_CONFIG", "1");
        more(i, env);
        children[i].setProcessEnvironment(env);
        children[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        children[i].start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + childTest});
        ASSERT_TRUE(children[i].waitForStarted());
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(QFile::exists(go + "." + names[0]) && QFile::exists(go + "." + names[1])) &&
           std::chrono::steady_clock::now() < deadline)
        QThread::msleep(1);
    QFile signal(go);
    ASSERT_TRUE(signal.open(QIODevice::WriteOnly));
    signal.close();
    for (QProcess& child : children) {
        ASSERT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    }
}

// A child's side of the start: says it is ready (its window is open), then waits for the go.
void ReadyThenWaitForTheSignal(const QString& go, const QString& name) {
    QFile ready(go + "." + name);
    ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
    ready.close();
    while (!QFile::exists(go)) std::this_thread::yield();
}

// The child's half: wins one game with the time and name it is given and records it the moment
// the parent says go. Skipped unless the parent started this process for it.
TEST(TwoWindowsChild, RecordsItsTimeOnTheSignal) {
    const char* time = std::getenv("FUSEFIELD_PROOF_CHILD_TIME");
    const char* name = std::getenv("FUSEFIELD_PROOF_CHILD_NAME");
    const char* go = std::getenv("FUSEFIELD_PROOF_CHILD_GO");
    if (!time || !name || !go) GTEST_SKIP() << "runs only as the child of the two-program test";
    surface::SetInputBoxProvider(
        [&](const QString&, const QString&, const QString&) { return QString(name); });
    frmFuseField window;
    ReadyThenWaitForTheSignal(go, name);
    ASSERT_TRUE(testing_support::WinGame(*window.MainPart1(), std::atoi(time)));
    window.close();
}

TEST_F(TwoWindows, TwoProgramsRecordingAtTheSameMomentBothKeepTheirTimes) {
    const QString go = proof::ConfigHome() + "/go";
    for (int round = 0; round < 4; ++round) {
        QFile::remove(go);
        const int times[2] = {20 + round, 40 + round};
        const QString names[2] = {QString("Cy%1").arg(round), QString("Di%1").arg(round)};
        RunTwoChildrenAtOnce("TwoWindowsChild.RecordsItsTimeOnTheSignal", "FUSEFIELD_PROOF_CHILD_GO", go,
                             names, [&](int i, QProcessEnvironment& env) {
                                 env.insert("FUSEFIELD_PROOF_CHILD_TIME", QString::number(times[i]));
                             });
        const QStringList table = BeginnerTable();
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(table.contains(BestTimes::TimeField(times[i]) + "," + names[i]))
                << "round " << round << ": " << table.join('~').toStdString();
        EXPECT_EQ(table.size(), 10);
        EXPECT_TRUE(SortedByCode(table)) << table.join('~').toStdString();
    }
}

// --- two programs finishing games at the same moment ------------------------------------------

constexpr int kGamesEach = 12;  // half won, half abandoned by a new field

// The child's half: at the parent's signal, plays its games one after another.
TEST(TwoWindowsChild, FinishesItsGamesOnTheSignal) {
    const char* go = std::getenv("FUSEFIELD_PROOF_CHILD_GAMES_GO");
    const char* name = std::getenv("FUSEFIELD_PROOF_CHILD_NAME");
    if (!go || !name) GTEST_SKIP() << "runs only as the child of the two-program statistics test";
    surface::SetInputBoxProvider(
        [&](const QString&, const QString&, const QString&) { return QString(name); });
    frmFuseField window;
    ReadyThenWaitForTheSignal(go, name);
    for (int game = 0; game < kGamesEach; ++game) {
        if (game % 2 == 0) {
            ASSERT_TRUE(testing_support::WinGame(*window.MainPart1(), 5));
        } else {
            window.MainPart1()->Grid1()->imgCell_MouseDown(1, 2, 0, 0, 0);  // a flag: the game is on
        }
        window.mnuGameNew()->trigger();
    }
    window.close();
}

TEST_F(TwoWindows, TwoProgramsFinishingGamesAtOnceLoseNoCount) {
    const QString go = proof::ConfigHome() + "/games-go";
    const QString names[2] = {"Ed", "Flo"};
    RunTwoChildrenAtOnce("TwoWindowsChild.FinishesItsGamesOnTheSignal", "FUSEFIELD_PROOF_CHILD_GAMES_GO", go,
                         names, [](int, QProcessEnvironment&) {});
    const FieldStatistics figures = Statistics::Read(CRegSettings(), {8, 8, 10});
    EXPECT_EQ(figures.Played, 2 * kGamesEach);
    EXPECT_EQ(figures.Won, kGamesEach);
    EXPECT_EQ(figures.WinningTimeCount, kGamesEach);
    EXPECT_EQ(figures.WinningTimeTotal, 5 * kGamesEach);
}

}  // namespace
