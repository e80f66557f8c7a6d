// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Games played on the main window as a player plays them (mouse and keys on the real widgets)
// leave records that the scenario runner replays to the field, counters and face the window
// showed at the end; the records folder keeps the newest ones and a record that cannot be
// written leaves play alone; the Last Game window and the replay in the main window.
#include "cgrid.h"
#include "checked.h"
#include "counter.h"
#include "frmfusefield.h"
#include "frmlastgame.h"
#include "gamerecorder.h"
#include "gamereplay.h"
#include "grid.h"
#include "inputbox.h"
#include "mainpart.h"
#include "panelrunner.h"
#include "picturearray.h"
#include "pictureids.h"
#include "recordanalysis.h"
#include "recordfolder.h"
#include "tempstore.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<int16_t> kTwoBombs{1, 3};  // tile 2 between them; a click on 64 floods the rest

class Records : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
        // A win fast enough for the table asks for a name: answered at once.
        surface::SetInputBoxProvider(
            [](const QString&, const QString&, const QString&) { return QString("P"); });
    }
    void TearDown() override { surface::SetInputBoxProvider({}); }

    Grid& FieldOf(frmFuseField& w) { return *w.MainPart1()->Grid1(); }
    QPoint Centre(frmFuseField& w, int id) { return FieldOf(w).Elements().Geometry(id).center(); }
    void Press(frmFuseField& w, int id, Qt::MouseButton button, Qt::KeyboardModifiers mods = {}) {
        QTest::mousePress(&FieldOf(w), button, mods, Centre(w, id));
    }
    void Release(frmFuseField& w, int id, Qt::MouseButton button, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseRelease(&FieldOf(w), button, mods, Centre(w, id));
    }
    void Click(frmFuseField& w, int id, Qt::MouseButton button = Qt::LeftButton) {
        Press(w, id, button);
        Release(w, id, button);
    }
    void Key(frmFuseField& w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(&FieldOf(w), key, mods);
    }
    void Tick(frmFuseField& w) { w.MainPart1()->TopPart1()->cntTimer()->Timer1()->Fire(); }
    void ClickFace(frmFuseField& w) {
        TopPart* top = w.MainPart1()->TopPart1();
        QTest::mouseClick(top, Qt::LeftButton, {}, top->FaceGeometry().center());
    }
    // A new field with the bombs on these tiles, as F2 builds it.
    void NewField(frmFuseField& w, const std::vector<int16_t>& bombs) {
        FieldOf(w).setFixedBombs(bombs);
        w.mnuGameNew()->trigger();
        FieldOf(w).setFixedBombs(std::nullopt);
    }

    // What the runner's `show` prints of a panel, without the keyboard cursor (shown only once a
    // key has been sent).
    static std::string Shown(std::string text) {
        text = QString::fromStdString(text)
                   .remove(QRegularExpression(" cursor=\\d+ cursor_shown=\\d"))
                   .toStdString();
        const size_t state = text.rfind("state ");
        return state == std::string::npos ? text : text.substr(state);
    }
    std::string WindowShows(frmFuseField& w) {
        std::ostringstream out;
        scenario::PanelRunner runner(*w.MainPart1(), out);
        EXPECT_EQ(runner.RunCommand({"show", {}, {}, {}}), "");
        return Shown(out.str());
    }
    // The record run through fusefield-scenario, with a `show` at its end.
    std::string ReplayShows(const std::string& record) {
        const QString path = data.filePath(QStringLiteral("replay.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(record + "show\n"));
        file.close();
        QProcess runner;
        runner.start(QStringLiteral(FUSEFIELD_SCENARIO), {path});
        EXPECT_TRUE(runner.waitForFinished(30000));
        EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
        return Shown(runner.readAllStandardOutput().toStdString());
    }
    std::vector<QString> RecordFiles() {
        std::vector<QString> names;
        for (const QString& name :
             QDir(records::RecordFolder()).entryList({"game-*.txt"}, QDir::Files, QDir::Name))
            names.push_back(name);
        return names;
    }
    std::string Newest() { return records::NewestRecord(records::RecordFolder()).value_or(""); }

    // Plays `game` on a fresh window, ends it with `end`, and checks that the record written
    // replays to what the window showed just before `end` (or after it, for the face).
    void ExpectReplaysExactly(const char* name, const std::function<void(frmFuseField&)>& game,
                              const std::function<void(frmFuseField&)>& end, const char* result) {
        SCOPED_TRACE(name);
        frmFuseField w;
        NewField(w, kTwoBombs);
        game(w);
        const std::string before = WindowShows(w);
        end(w);
        const std::string after = WindowShows(w);
        const std::string record = Newest();
        ASSERT_FALSE(record.empty());
        EXPECT_NE(record.find(std::string("# result ") + result + "\n"), std::string::npos) << record;
        const std::string replayed = ReplayShows(record);
        EXPECT_TRUE(replayed == before || replayed == after) << record << "\nwindow:\n"
                                                             << before << "replay:\n"
                                                             << replayed;
    }

    TempStore temp;
    QTemporaryDir data;
};

TEST_F(Records, EveryKindOfGameReplaysToWhatTheWindowShowed) {
    auto nothing = [](frmFuseField&) {};
    ExpectReplaysExactly(
        "a win by a chord, with a flag, a hint and ticks",
        [&](frmFuseField& w) {
            Click(w, 1, Qt::RightButton);
            Click(w, 64);
            Tick(w);
            w.mnuGameHint()->trigger();
            Tick(w);
            Press(w, 9, Qt::LeftButton);
            Press(w, 9, Qt::RightButton);
            Release(w, 9, Qt::RightButton);
            Release(w, 9, Qt::LeftButton);
        },
        nothing, "won");
    ExpectReplaysExactly(
        "a loss",
        [&](frmFuseField& w) {
            Click(w, 64);
            Tick(w);
            Click(w, 3);
        },
        nothing, "lost");
    ExpectReplaysExactly(
        "keys alone, the chord with Shift+Space",
        [&](frmFuseField& w) {
            Key(w, Qt::Key_End, Qt::ControlModifier);
            Key(w, Qt::Key_Space);
            Key(w, Qt::Key_Home, Qt::ControlModifier);
            Key(w, Qt::Key_F);
            Key(w, Qt::Key_Down);
            Tick(w);
            Key(w, Qt::Key_Space, Qt::ShiftModifier);
        },
        nothing, "won");
    ExpectReplaysExactly(
        "abandoned by the face",
        [&](frmFuseField& w) {
            Click(w, 64);
            Tick(w);
        },
        [&](frmFuseField& w) { ClickFace(w); }, "abandoned");
    ExpectReplaysExactly(
        "abandoned by New",
        [&](frmFuseField& w) {
            Click(w, 1, Qt::RightButton);
            Tick(w);
        },
        [&](frmFuseField& w) { w.mnuGameNew()->trigger(); }, "abandoned");
    ExpectReplaysExactly(
        "abandoned by closing the window", [&](frmFuseField& w) { Click(w, 64); },
        [&](frmFuseField& w) { w.close(); }, "abandoned");
}

TEST_F(Records, AFieldNeverPressedLeavesNoRecord) {
    frmFuseField w;
    NewField(w, kTwoBombs);
    w.mnuGameHint()->trigger();
    w.mnuGameNew()->trigger();
    w.close();
    EXPECT_TRUE(RecordFiles().empty());
}

TEST_F(Records, TheFolderKeepsTheNewestHundred) {
    QDir folder(records::RecordFolder());
    ASSERT_TRUE(folder.mkpath("."));
    for (int i = 0; i < 105; ++i) {  // older than any record written now
        QFile old(folder.filePath(QStringLiteral("game-20000101-000000-%1-1.txt").arg(i, 3, 10, QChar('0'))));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    QFile other(folder.filePath("notes.txt"));  // not a record: left alone
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    const records::WriteOutcome written = records::WriteRecord(folder.path(), "field 8 8 1\n");
    ASSERT_TRUE(written.error.isEmpty()) << written.error.toStdString();
    const std::vector<QString> kept = RecordFiles();
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.front(), "game-20000101-000000-006-1.txt");  // the six oldest went
    EXPECT_EQ(folder.filePath(kept.back()), written.path);
    EXPECT_TRUE(folder.exists("notes.txt"));
}

TEST_F(Records, ARecordThatCannotBeWrittenLeavesPlayAlone) {
    // The records folder's place is taken by a file: nothing can be written below it.
    ASSERT_TRUE(QDir(data.path()).mkpath("FuseField"));
    QFile blocker(data.filePath("FuseField/records"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    frmFuseField w;
    NewField(w, kTwoBombs);
    Click(w, 64);
    Click(w, 2);
    EXPECT_EQ(w.MainPart1()->TopPart1()->ShownFace(), artwork::face::kWon);
    EXPECT_NE(w.LastRecord().find("# result won"), std::string::npos);  // still there to replay
}

TEST_F(Records, LastGameWindowShowsTheFiguresAndOpenNamesABadLine) {
    frmFuseField w;
    NewField(w, kTwoBombs);
    Click(w, 1, Qt::RightButton);
    Click(w, 64);
    Click(w, 2);
    frmLastGame window;
    window.SetRecord(w.LastRecord());
    EXPECT_TRUE(window.Value(0).startsWith(QString::fromUtf8("8 × 8, 2 bomb")))
        << window.Value(0).toStdString();
    EXPECT_EQ(window.Value(1), "Won");
    EXPECT_EQ(window.Value(3), "2");
    EXPECT_EQ(window.Value(5), "2 left, 1 right, 0 chord");
    EXPECT_EQ(window.Value(6), "67 %");  // a 3BV of 2 in three presses
    EXPECT_TRUE(window.cmdReplay()->isEnabled());
    EXPECT_FALSE(window.cboSpeed()->accessibleName().isEmpty());

    const QString bad = data.filePath("bad.txt");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("field 8 8 1 3\ndown 1 1 0\ndown 99 1 0\n");
    file.close();
    const QString error = window.OpenFile(bad);
    EXPECT_TRUE(error.contains("line 3")) << error.toStdString();
    EXPECT_FALSE(window.ChosenRecord());  // nothing else happens
    EXPECT_EQ(window.Value(1), "Won");

    const QString saved = data.filePath("saved.txt");
    EXPECT_EQ(window.SaveFile(saved), "");
    EXPECT_EQ(window.OpenFile(saved), "");
    ASSERT_TRUE(window.ChosenRecord());
    EXPECT_EQ(window.ChosenRecord()->BombIds, kTwoBombs);

    frmLastGame empty;
    empty.SetRecord("");
    EXPECT_FALSE(empty.cmdReplay()->isEnabled());
    EXPECT_FALSE(empty.cmdSave()->isEnabled());
}

TEST_F(Records, AReplayInTheWindowTakesNoInputCountsNothingAndEndsInANewField) {
    frmFuseField w;
    NewField(w, kTwoBombs);
    Click(w, 1, Qt::RightButton);
    Click(w, 64);
    Tick(w);
    Tick(w);
    Click(w, 2);
    const std::string won = WindowShows(w);
    const std::string record = w.LastRecord();
    const size_t files = RecordFiles().size();
    const std::optional<records::GameRecord> read = records::LoadRecord(record).record;
    ASSERT_TRUE(read);

    ASSERT_TRUE(w.StartReplay(*read, 4));
    EXPECT_TRUE(w.Replaying());
    Click(w, 3);  // the player's presses do not reach the field
    QTRY_COMPARE_WITH_TIMEOUT(WindowShows(w), won, 5000);
    EXPECT_EQ(RecordFiles().size(), files);  // the replay is no game
    QTest::keyClick(&FieldOf(w), Qt::Key_Escape);
    EXPECT_FALSE(w.Replaying());
    EXPECT_EQ(FieldOf(w).Enabled(), true);
    EXPECT_EQ(w.MainPart1()->TimerValue(), 0);
    EXPECT_EQ(w.MainPart1()->Bombs(), 2);  // the size in play before the replay
    // The fixed layout of the replay is gone: a new field draws its bombs again (two fields in a
    // row with the same two bombs are possible, twenty are not).
    bool differs = false;
    for (int i = 0; i < 20 && !differs; ++i) {
        w.mnuGameNew()->trigger();
        const cGrid& board = FieldOf(w).Board();
        differs = !(fuse::IsSet(board.Item(1).Bomb()) && fuse::IsSet(board.Item(3).Bomb()));
    }
    EXPECT_TRUE(differs);
}

}  // namespace
