// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Results the store cannot take, as a player meets them in a real program of their own: a window
// whose store is unwritable asks at its end whether to retry or quit (and on a termination signal
// says it on one line of standard error), and a window that finds the store's lock held by another
// program keeps its game until it can write it, losing no count.
#include "store_fixture.h"
#include "wingame.h"

#include "besttimes.h"
#include "cregsettings.h"
#include "frmfusefield.h"
#include "grid.h"
#include "inputbox.h"
#include "mainpart.h"
#include "statisticsrules.h"
#include "statisticsstore.h"
#include "terminationsignals.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char kChildMode[] = "FUSEFIELD_PROOF_UNSAVED_CHILD";
constexpr int kWaitMs = 60000;
const FieldSize kBeginner{8, 8, 10};

void Say(const QString& line) {
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Wins a game in 7 s (a best time) and abandons one by a new field: two games and a time.
void PlayTwoGames(frmFuseField& window) {
    ASSERT_TRUE(testing_support::WinGame(*window.MainPart1(), 7));
    window.mnuGameNew()->trigger();
    window.MainPart1()->Grid1()->imgCell_MouseDown(1, 2, 0, 0, 0);  // a flag: the game is on
    window.mnuGameNew()->trigger();
}

// Answers the box of the end once it is up: says what it shows, then mends the store and retries
// ("retry"), or quits ("quit").
void AnswerTheBoxOfTheEnd(QTimer& watch, bool retry) {
    QObject::connect(&watch, &QTimer::timeout, [&watch, retry] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != "RetryBox") return;
        watch.stop();
        Say("box: " + box->text() + " | " + box->informativeText().replace('\n', " | "));
        if (retry) {
            QFile::remove(proof::StoreFolder());  // the player frees the folder
            box->button(QMessageBox::Retry)->click();
        } else {
            box->findChild<QPushButton*>("cmdQuit")->click();
        }
    });
    watch.start(10);
}

// The child's part, by its mode. Skipped unless a test started it.
TEST(UnsavedChild, PlaysThenEnds) {
    const char* mode = std::getenv(kChildMode);
    if (!mode) GTEST_SKIP() << "runs only as the child of the unsaved-results tests";
    surface::SetInputBoxProvider(
        [](const QString&, const QString&, const QString&) { return QString("Kim"); });
    frmFuseField window;
    surface::TerminationSignals closeOnSignals(&window);
    QObject::connect(&closeOnSignals, &surface::TerminationSignals::Received, &window,
                     &frmFuseField::TerminationRequested);
    window.show();
    QTimer watch;
    if (std::strcmp(mode, "locked") == 0) {
        QElapsedTimer took;
        took.start();
        ASSERT_TRUE(testing_support::WinGame(*window.MainPart1(), 5));
        Say(QString("ended in %1 ms").arg(took.elapsed()));
        // The game waits for the lock; the window goes on and writes it once it can.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (Statistics::Read(CRegSettings(), kBeginner).Played >= 3) window.close();
        });
        watch.start(50);
        QTimer::singleShot(kWaitMs / 2, &window, &QWidget::close);
        EXPECT_EQ(QApplication::exec(), 0);
        return;
    }
    PlayTwoGames(window);
    if (std::strcmp(mode, "signal") == 0) {
        Say("ready");
    } else {
        AnswerTheBoxOfTheEnd(watch, std::strcmp(mode, "retry") == 0);
        QTimer::singleShot(0, &window, &QWidget::close);
    }
    EXPECT_EQ(QApplication::exec(), 0);
    Say(QString("saved=%1").arg(window.SavedEverything()));
}

class Unsaved : public ::testing::Test {
protected:
    void SetUp() override { proof::ClearStore(); }
    void TearDown() override { proof::ClearStore(); }

    static void StartChild(QProcess& child, const char* mode) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", proof::ConfigHome());
        env.insert("FUSEFIELD_PROOF_SHARED_CONFIG", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(kChildMode, mode);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UnsavedChild.PlaysThenEnds"});
        ASSERT_TRUE(child.waitForStarted(kWaitMs));
    }
    // Waits for a line of the child's output that starts with `prefix`; empty after the wait.
    static QString WaitForLine(QProcess& child, const QString& prefix) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!child.canReadLine() && !child.waitForReadyRead(100)) continue;
            while (child.canReadLine()) {
                const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
                if (line.startsWith(prefix)) return line;
            }
        }
        return {};
    }
    static void BlockTheStore() {
        QDir().mkpath(proof::ConfigHome());
        QFile blocker(proof::StoreFolder());  // a file where the folder should be: even root cannot write
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
};

TEST_F(Unsaved, TheEndAsksToRetryOrQuitAndRetrySavesEverything) {
    for (const bool retry : {true, false}) {
        proof::ClearStore();
        BlockTheStore();
        QProcess child;
        StartChild(child, retry ? "retry" : "quit");
        const QString box = WaitForLine(child, "box: ");
        const QString saved = WaitForLine(child, "saved=");
        ASSERT_TRUE(child.waitForFinished(kWaitMs));
        EXPECT_EQ(child.exitCode(), 0) << retry;
        EXPECT_TRUE(box.contains("Not everything could be saved to " + proof::StoreFile()))
            << box.toStdString();
        EXPECT_TRUE(box.contains("the statistics of 2 games")) << box.toStdString();
        EXPECT_TRUE(box.contains("1 best time")) << box.toStdString();
        EXPECT_EQ(saved, retry ? "saved=1" : "saved=0");
        const CRegSettings store;
        EXPECT_EQ(Statistics::Read(store, kBeginner).Played, retry ? 2 : 0) << retry;
        EXPECT_EQ(BestTimes::ReadTable(store, BestTimes::Section({8, 8, 10})).contains("  7,Kim"), retry)
            << retry;
    }
}

TEST_F(Unsaved, ASignalWithResultsUnsavedSaysSoOnOneLine) {
    BlockTheStore();
    QProcess child;
    child.setReadChannel(QProcess::StandardOutput);
    StartChild(child, "signal");
    ASSERT_FALSE(WaitForLine(child, "ready").isEmpty());
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    ASSERT_TRUE(child.waitForFinished(kWaitMs));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    QStringList said;
    for (const QString& line : QString::fromLocal8Bit(child.readAllStandardError()).split('\n'))
        if (line.startsWith("fusefield: ")) said << line;
    ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
    EXPECT_TRUE(said[0].startsWith("fusefield: not saved to " + proof::StoreFile() +
                                   ": the statistics of 2 games, 1 best time; "))
        << said[0].toStdString();
}

// Another program holds the store's lock in the middle of its own update (it has read the figures
// and not yet written them) while this one finishes a game: this one must not write over it, and
// writes its game once the lock is free.
TEST_F(Unsaved, AGameFinishedWhileAnotherProgramHoldsTheLockIsCountedAfterIt) {
    CRegSettings holder;
    ASSERT_TRUE(Statistics::RecordGame(holder, {kBeginner, GameResult::Lost, 0}));
    QProcess child;
    {
        const CRegSettings::Lock lock = holder.LockStore();
        ASSERT_TRUE(lock);
        FieldStatistics figures = Statistics::Read(holder, kBeginner);  // read ...
        StartChild(child, "locked");
        const QString ended = WaitForLine(child, "ended in ");
        ASSERT_FALSE(ended.isEmpty());
        std::printf("the child's game end, with the lock held elsewhere: %s\n",
                    ended.toLocal8Bit().constData());
        Statistics::CountGame(figures, GameResult::Lost, 0);  // ... and written after its game end
        CRegSettings::Values values;
        const Statistics::StoredTexts texts = Statistics::ToTexts(figures);
        for (std::size_t i = 0; i < texts.size(); ++i)
            values.append({Statistics::kValueKeys[i], QString::fromStdString(texts[i])});
        ASSERT_TRUE(holder.SaveSettings(Statistics::Section(kBeginner), values));
    }
    ASSERT_TRUE(child.waitForFinished(kWaitMs));
    EXPECT_EQ(child.exitCode(), 0);
    const FieldStatistics after = Statistics::Read(CRegSettings(), kBeginner);
    EXPECT_EQ(after.Played, 3);
    EXPECT_EQ(after.Won, 1);
}

}  // namespace
