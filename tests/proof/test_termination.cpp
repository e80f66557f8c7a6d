// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// However the program ends, the stored field and the ticked level belong together: the signals
// that ask it to end close its window as Exit does, and a kill at any moment leaves a field the
// player chose.
#include "store_fixture.h"
#include "wingame.h"

#include "besttimes.h"
#include "cregsettings.h"
#include "frmfusefield.h"
#include "grid.h"
#include "mainpart.h"
#include "picturearray.h"
#include "pictureids.h"
#include "statisticsstore.h"
#include "terminationsignals.h"
#include "toppart.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr char kChildMode[] = "FUSEFIELD_PROOF_TERMINATION_CHILD";
constexpr int kWaitMs = 60000;

struct Stored {
    QString rows, cols, bombs, type;
    bool operator==(const Stored&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Stored& s) {
    return os << s.rows.toStdString() << "x" << s.cols.toStdString() << "/" << s.bombs.toStdString() << " "
              << s.type.toStdString();
}

Stored StoredLastGrid() {
    const CRegSettings store;
    const auto value = [&](const char* key) { return store.GetSetting("LastGrid", key, "<none>"); };
    return {value("Rows"), value("Cols"), value("Bombs"), value("Type")};
}

const Stored kLevels[] = {
    {"8", "8", "10", "Beginner"}, {"16", "16", "40", "Intermediate"}, {"16", "30", "99", "Expert"}};

class Termination : public ::testing::Test {
protected:
    void SetUp() override { proof::ClearStore(); }
    void TearDown() override { proof::ClearStore(); }

    // Starts `program` on the offscreen platform with this test's store.
    static void Start(QProcess& process, const QString& program, const QStringList& arguments,
                      const char* mode = nullptr) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", proof::ConfigHome());
        env.insert("FUSEFIELD_PROOF_SHARED_CONFIG", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (mode) env.insert(kChildMode, mode);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(kWaitMs));
    }

    // Starts this test program as the child that plays the given part, and waits until it says
    // it is ready.
    static void StartChild(QProcess& child, const char* mode) {
        Start(child, QCoreApplication::applicationFilePath(),
              {"--gtest_filter=TerminationChild.ChangesLevelsUntilItEnds"}, mode);
        // Its test framework writes to the same output: the line "ready" is looked for among them.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        bool ready = false;
        while (!ready && std::chrono::steady_clock::now() < deadline) {
            if (!child.canReadLine() && !child.waitForReadyRead(100)) continue;
            while (child.canReadLine()) ready = ready || child.readLine().trimmed() == "ready";
        }
        ASSERT_TRUE(ready);
    }

    // Sends the signal to `program` and waits for it: it must end as Exit ends it, with status 0.
    static void SignalAndExpectCleanEnd(QProcess& program, int signalNumber) {
        ::kill(static_cast<pid_t>(program.processId()), signalNumber);
        ASSERT_TRUE(program.waitForFinished(kWaitMs)) << "signal " << signalNumber;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "signal " << signalNumber;
        EXPECT_EQ(program.exitCode(), 0) << "signal " << signalNumber;
    }
};

// The child's part: one level change ("expert"), then level changes without end ("cycle") or a
// won game whose name box stays open ("namebox"), in a window that ends on the signals as the
// program's does. Skipped unless a test started it.
TEST(TerminationChild, ChangesLevelsUntilItEnds) {
    const char* mode = std::getenv(kChildMode);
    if (!mode) GTEST_SKIP() << "runs only as the child of the termination tests";
    frmFuseField window;
    surface::TerminationSignals closeOnSignals(&window);
    ASSERT_TRUE(closeOnSignals.Installed());
    window.show();
    window.mnuGameExpert()->trigger();
    QTimer cycle;
    if (std::strcmp(mode, "namebox") == 0) {
        // Ready once the name box is up, inside the command that records the win.
        QObject::connect(&cycle, &QTimer::timeout, [&] {
            if (!QApplication::activeModalWidget()) return;
            cycle.stop();
            std::printf("ready\n");
            std::fflush(stdout);
        });
        cycle.start(5);
        QTimer::singleShot(0, [&] { testing_support::WinGame(*window.MainPart1(), 9); });
        EXPECT_EQ(QApplication::exec(), 0);
        return;
    }
    if (std::strcmp(mode, "cycle") == 0) {
        QAction* const levels[] = {window.mnuGameBeginner(), window.mnuGameIntermediate(),
                                   window.mnuGameExpert()};
        int next = 0;
        QObject::connect(&cycle, &QTimer::timeout, [&] { levels[next++ % 3]->trigger(); });
        cycle.start(0);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(Termination, SigtermAfterALevelChangeStartsTheTickedLevelNextTime) {
    QProcess child;
    StartChild(child, "expert");
    ASSERT_NO_FATAL_FAILURE(SignalAndExpectCleanEnd(child, SIGTERM));

    frmFuseField next;
    EXPECT_EQ(next.MainPart1()->Rows(), 16);
    EXPECT_EQ(next.MainPart1()->Cols(), 30);
    EXPECT_EQ(next.MainPart1()->Bombs(), 99);
    EXPECT_TRUE(next.mnuGameExpert()->isChecked());
}

TEST_F(Termination, SigtermWhileTheNameBoxIsOpenStillRecordsTheTime) {
    QProcess child;
    StartChild(child, "namebox");
    ASSERT_NO_FATAL_FAILURE(SignalAndExpectCleanEnd(child, SIGTERM));
    // The box ends as if cancelled: the time is entered with an empty name, and the field stored.
    const QStringList table = BestTimes::ReadTable(CRegSettings(), BestTimes::Section({16, 30, 99}));
    EXPECT_EQ(table.value(0), "  9,") << table.join('~').toStdString();
    EXPECT_EQ(StoredLastGrid(), kLevels[2]);
}

// A signal that arrives while a command processes pending events in its middle (the hint's flash,
// a New drawing its pressed face) closes the window there as Exit would: the command still
// finishes as it would have, and the field and the game it abandons are stored.
TEST_F(Termination, ASignalDuringTheHintsFlashOrANewEndsTheGameAsExit) {
    struct Case {
        const char* name;
        QAction* (frmFuseField::*command)() const;
        bool keepsTheField;  // the game's uncovered tile stays uncovered (a new field has none)
    };
    for (const Case& command :
         {Case{"hint", &frmFuseField::mnuGameHint, true}, Case{"new", &frmFuseField::mnuGameNew, false}}) {
        SCOPED_TRACE(command.name);
        proof::ClearStore();
        frmFuseField window;
        surface::TerminationSignals closeOnSignals(&window);
        ASSERT_TRUE(closeOnSignals.Installed());
        window.show();
        Grid& grid = *window.MainPart1()->Grid1();
        std::vector<int16_t> bombs;  // tiles 2 .. 100: tile 1 shows a number, the far side is open
        for (int16_t id = 2; id <= 100; ++id) bombs.push_back(id);
        grid.setFixedBombs(bombs);
        window.mnuGameExpert()->trigger();
        grid.imgCell_MouseDown(1, 1, 0, 0, 0);  // a game starts
        grid.imgCell_MouseUp(1, 1, 0, 0, 0);
        ASSERT_TRUE(grid.Enabled());
        int received = 0;
        QObject::connect(&closeOnSignals, &surface::TerminationSignals::Received, [&](int) { ++received; });

        ASSERT_EQ(::raise(SIGTERM), 0);
        (window.*command.command)()->trigger();
        EXPECT_EQ(received, 1);  // taken in the middle of the command
        EXPECT_FALSE(window.isVisible());

        // The command finished: the flashed tile is covered again, or the new field is fresh.
        int open = 0;
        for (int id = 1; id <= grid.Board().Count(); ++id)
            open += grid.ShownPicture(id) == artwork::tile::kOpen ? 1 : 0;
        EXPECT_EQ(open, 0);
        EXPECT_EQ(grid.Board().Item(1).Exposed() != 0, command.keepsTheField);
        EXPECT_EQ(window.MainPart1()->TopPart1()->ShownFace(), artwork::face::kSmile);

        EXPECT_EQ(StoredLastGrid(), kLevels[2]);
        const QString section = Statistics::Section({16, 30, 99});
        EXPECT_EQ(CRegSettings().GetSetting(section, "Played", "<none>"), "1");
        EXPECT_EQ(CRegSettings().GetSetting(section, "Won", "0"), "0");
    }
}

TEST_F(Termination, KilledWhileTheNameBoxIsOpenKeepsTheTime) {
    QProcess child;
    StartChild(child, "namebox");
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(kWaitMs));
    // Written with the name the box suggested before the box opened.
    const QStringList table = BestTimes::ReadTable(CRegSettings(), BestTimes::Section({16, 30, 99}));
    EXPECT_EQ(table.value(0), "  9,Anonymous") << table.join('~').toStdString();
}

TEST_F(Termination, KilledAtAnyMomentTheStoreHoldsAChosenLevel) {
    std::mt19937 random(12);
    for (int round = 0; round < 8; ++round) {
        QProcess child;
        StartChild(child, "cycle");
        QThread::msleep(5 + random() % 60);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(kWaitMs));
        const Stored stored = StoredLastGrid();
        EXPECT_TRUE(std::find(std::begin(kLevels), std::end(kLevels), stored) != std::end(kLevels))
            << "round " << round << ": " << stored;
    }
}

#ifdef FUSEFIELD_PROGRAM
// The program itself: on each of the signals its window closes as Exit does, which stores the
// field, and it ends normally.
TEST_F(Termination, TheProgramEndsAsExitOnEachSignal) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        proof::ClearStore();
        QProcess program;
        Start(program, FUSEFIELD_PROGRAM, {});
        // The handlers are in place once the kernel lists the three signals as caught.
        const QString status = QString("/proc/%1/status").arg(program.processId());
        const unsigned long long wanted =
            (1ULL << (SIGTERM - 1)) | (1ULL << (SIGHUP - 1)) | (1ULL << (SIGINT - 1));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        bool caught = false;
        while (!caught && std::chrono::steady_clock::now() < deadline) {
            QFile file(status);
            if (!file.open(QIODevice::ReadOnly)) break;
            for (const QByteArray& line : file.readAll().split('\n'))
                if (line.startsWith("SigCgt:"))
                    caught = (line.mid(7).trimmed().toULongLong(nullptr, 16) & wanted) == wanted;
            if (!caught) QThread::msleep(10);
        }
        ASSERT_TRUE(caught) << "signal " << signalNumber;
        ASSERT_NO_FATAL_FAILURE(SignalAndExpectCleanEnd(program, signalNumber));
        EXPECT_EQ(StoredLastGrid(), kLevels[0]) << "signal " << signalNumber;
    }
}
#endif

}  // namespace
