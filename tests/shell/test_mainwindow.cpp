// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The main window against a temporary settings store: start-up, levels, custom, New, Esc, the
// window's size, and the best times of a game played through the panel.
#include "cgrid.h"
#include "cregsettings.h"
#include "frmabout.h"
#include "frmbesttimes.h"
#include "frmcustom.h"
#include "frmfusefield.h"
#include "grid.h"
#include "inputbox.h"
#include "listbox.h"
#include "mainpart.h"
#include "screen.h"
#include "tempstore.h"
#include "textbox.h"
#include "wingame.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What the four level items show, in menu order.
std::vector<bool> Marks(const frmFuseField& w) {
    return {w.mnuGameBeginner()->isChecked(), w.mnuGameIntermediate()->isChecked(),
            w.mnuGameExpert()->isChecked(), w.mnuGameCustom()->isChecked()};
}
const std::vector<bool> kBeginnerMark{true, false, false, false};
const std::vector<bool> kExpertMark{false, false, true, false};
const std::vector<bool> kCustomMark{false, false, false, true};
const std::vector<bool> kNoMark{false, false, false, false};

struct Field {
    int32_t rows, cols, bombs;
    bool operator==(const Field&) const = default;
};
Field FieldOf(const frmFuseField& w) {
    return {w.MainPart1()->Rows(), w.MainPart1()->Cols(), w.MainPart1()->Bombs()};
}
std::ostream& operator<<(std::ostream& os, const Field& f) {
    return os << f.rows << "x" << f.cols << "/" << f.bombs;
}

// Runs `drive` on the modal window the next command opens, once it is up.
template <typename Dialog>
void WhenModal(std::function<void(Dialog&)> drive) {
    QTimer::singleShot(0, [drive] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        drive(*dialog);
    });
}

class MainWindow : public ::testing::Test {
protected:
    void TearDown() override { surface::SetInputBoxProvider({}); }

    QString Stored(const char* key) { return store.GetSetting("LastGrid", key, "<none>"); }
    void Store(const char* key, const QString& value) {
        EXPECT_TRUE(store.SaveSetting("LastGrid", key, value));
    }

    // The window is exactly the panel under the menu bar, and cannot be resized.
    static void ExpectFitted(frmFuseField& w) {
        const QSize panel = w.MainPart1()->size();
        EXPECT_EQ(w.size(),
                  QSize(panel.width(), panel.height() + w.menuBar()->heightForWidth(panel.width())));
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_EQ(w.MainPart1()->geometry().topLeft(), QPoint(0, w.height() - panel.height()));
    }

    // A won game on a new Beginner field with its bombs on the first ten tiles.
    static void WinBeginner(frmFuseField& w, int32_t seconds) {
        w.MainPart1()->Grid1()->setFixedBombs(std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        w.MainPart1()->BuildGrid();
        ASSERT_TRUE(testing_support::WinGame(*w.MainPart1(), seconds));
        w.MainPart1()->Grid1()->setFixedBombs(std::nullopt);
    }

    TempStore temp;
    CRegSettings store;
};

TEST_F(MainWindow, FirstRunIsBeginner) {
    frmFuseField w;
    EXPECT_EQ(w.windowTitle(), "Fusefield");
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(FieldOf(w), (Field{8, 8, 10}));
    EXPECT_EQ(Marks(w), kBeginnerMark);
    EXPECT_EQ(w.MainPart1()->size(), QSize(146, 189));
    ExpectFitted(w);
    EXPECT_EQ(surface::MousePointer(), surface::kDefaultPointer);
    EXPECT_EQ(Stored("Type"), "<none>");  // loading writes nothing
    w.close();
    EXPECT_EQ(Stored("Rows"), "8");
    EXPECT_EQ(Stored("Cols"), "8");
    EXPECT_EQ(Stored("Bombs"), "10");
}

TEST_F(MainWindow, FrameHasNoMaximiseButton) {
    frmFuseField w;
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

// A frame that offers to maximise the window all the same (Qt's own title bar on Wayland, a
// window manager's menu) has the request undone: the window leaves the maximised or full-screen
// state again and keeps the panel's size.
TEST_F(MainWindow, AMaximiseRequestIsDroppedAgain) {
    frmFuseField w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        w.windowHandle()->setWindowState(state);  // as the title bar's button asks it
        // A compositor answers in its own time (the result is checked below).
        (void)QTest::qWaitFor([&] { return w.windowHandle()->windowState() == Qt::WindowNoState; }, 2000);
        EXPECT_FALSE(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) << state;
        EXPECT_EQ(w.windowHandle()->windowState(), Qt::WindowNoState) << state;
        ExpectFitted(w);
    }
}

TEST_F(MainWindow, LevelSurvivesCloseAndExit) {
    for (bool byExit : {false, true}) {
        {
            frmFuseField w;
            w.mnuGameExpert()->trigger();
            // The field is stored with its level at once, not only at the unload.
            EXPECT_EQ(Stored("Type"), "Expert");
            EXPECT_EQ(Stored("Rows"), "16");
            EXPECT_EQ(Stored("Cols"), "30");
            EXPECT_EQ(Stored("Bombs"), "99");
            if (byExit)
                w.mnuGameExit()->trigger();
            else
                w.close();
            EXPECT_FALSE(w.isVisible());
        }
        frmFuseField next;
        EXPECT_EQ(FieldOf(next), (Field{16, 30, 99})) << byExit;
        EXPECT_EQ(Marks(next), kExpertMark);
        next.mnuGameBeginner()->trigger();
        next.close();
    }
}

// The exit stores the field in play, which is mostly the one stored when it was chosen: a field
// the store holds already is not written again (on a big store a write takes seconds). A comment,
// which any write would drop, tells whether the file was written.
TEST_F(MainWindow, TheExitWritesTheFieldOnlyWhenTheStoreDoesNotHoldIt) {
    const QString file = temp.path() + "/FuseField/FuseField.conf";
    const auto append = [&](const QByteArray& line) {
        QFile conf(file);
        ASSERT_TRUE(conf.open(QIODevice::Append));
        conf.write(line);
    };
    {
        frmFuseField w;
        w.mnuGameExpert()->trigger();
        append("; kept\n");
    }
    QFile conf(file);
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(conf.readAll().contains("; kept"));
    conf.close();
    EXPECT_EQ(Stored("Type"), "Expert");
    // A field the store no longer holds (another window stored its own) is written at the exit.
    {
        frmFuseField w;
        Store("Type", "Beginner");
        append("; dropped\n");
    }
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_FALSE(conf.readAll().contains("; dropped"));
    EXPECT_EQ(Stored("Type"), "Expert");
}

TEST_F(MainWindow, StoredTypeOnlyChoosesTheMark) {
    struct Case {
        QString type;
        std::vector<bool> marks;
    } cases[] = {{"Expert", kExpertMark}, {"expert", kNoMark}, {"Custom", kCustomMark},
                 {"Expert ", kNoMark},    {"", kBeginnerMark}, {"Beginner", kBeginnerMark}};
    Store("Rows", "20");
    Store("Cols", "25");
    Store("Bombs", "60");
    for (const Case& c : cases) {
        Store("Type", c.type);
        frmFuseField w;
        EXPECT_EQ(FieldOf(w), (Field{20, 25, 60})) << c.type.toStdString();
        EXPECT_EQ(Marks(w), c.marks) << c.type.toStdString();
        EXPECT_EQ(Stored("Type"), c.type.isEmpty() ? "<none>" : c.type);
    }
}

TEST_F(MainWindow, StoredFieldThatCannotBeBuiltStartsBeginner) {
    struct Case {
        QString rows, cols, bombs;
        Field field;
        bool fallback;
    } cases[] = {
        {"abc", "8", "10", {8, 8, 10}, true},        {"16", "", "40", {16, 8, 40}, false},
        {"16", "16", "x", {8, 8, 10}, true},         {"99999999999", "8", "10", {8, 8, 10}, true},
        {"8", "40000", "10", {8, 8, 10}, true},      {"8", "4096", "10", {8, 8, 10}, true},
        {"1", "4096", "10", {8, 8, 10}, true},       {"16", "16", "1e10", {8, 8, 10}, true},
        {"3", "3", "10", {8, 8, 10}, false},         {"8", "8", "0", {8, 8, 1}, false},
        {"8", "8", "500", {8, 8, 63}, false},        {" 9.5 ", "10.5", "12", {10, 10, 12}, false},
        {"200", "150", "10", {200, 150, 10}, false},
    };
    for (const Case& c : cases) {
        Store("Rows", c.rows);
        Store("Cols", c.cols);
        Store("Bombs", c.bombs);
        Store("Type", "Expert");
        frmFuseField w;
        const std::string label = (c.rows + "|" + c.cols + "|" + c.bombs).toStdString();
        EXPECT_EQ(FieldOf(w), c.field) << label;
        EXPECT_EQ(Marks(w), c.fallback ? kBeginnerMark : kExpertMark) << label;
        EXPECT_EQ(Stored("Type"), c.fallback ? "Beginner" : "Expert") << label;
        EXPECT_EQ(surface::MousePointer(), surface::kDefaultPointer);
    }
}

TEST_F(MainWindow, WindowFitsThePanelAfterEveryLevel) {
    frmFuseField w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    struct Case {
        QAction* item;
        QSize panel;
        Field field;
    } cases[] = {{w.mnuGameExpert(), {498, 317}, {16, 30, 99}},
                 {w.mnuGameIntermediate(), {274, 317}, {16, 16, 40}},
                 {w.mnuGameBeginner(), {146, 189}, {8, 8, 10}},
                 {w.mnuGameExpert(), {498, 317}, {16, 30, 99}}};
    for (const Case& c : cases) {
        c.item->trigger();
        EXPECT_EQ(FieldOf(w), c.field);
        EXPECT_EQ(w.MainPart1()->size(), c.panel);
        ExpectFitted(w);
        QApplication::processEvents();  // and it stays so once the window system has caught up
        ExpectFitted(w);
        EXPECT_EQ(w.MainPart1()->geometry(), QRect(QPoint(0, w.menuBar()->geometry().bottom() + 1), c.panel));
    }
}

TEST_F(MainWindow, LevelCommandAlwaysStartsANewGame) {
    frmFuseField w;
    Grid* grid = w.MainPart1()->Grid1();
    grid->imgCell_MouseDown(1, 2, 0, 0, 0);  // a flag on tile 1
    grid->imgCell_MouseUp(1, 2, 0, 0, 0);
    ASSERT_EQ(grid->TilesFlagged(), 1);
    ASSERT_TRUE(w.MainPart1()->TimerEnabled());
    w.mnuGameBeginner()->trigger();  // the level already checked
    EXPECT_EQ(grid->TilesFlagged(), 0);
    EXPECT_FALSE(w.MainPart1()->TimerEnabled());
    EXPECT_EQ(Marks(w), kBeginnerMark);  // the menu's own toggle is undone
    EXPECT_EQ(Stored("Type"), "Beginner");
}

TEST_F(MainWindow, EveryRebuildShowsTheBusyPointer) {
    frmFuseField w;
    std::vector<int> during;
    QObject::connect(w.MainPart1(), &MainPart::Resize, [&] { during.push_back(surface::MousePointer()); });
    QAction* commands[] = {w.mnuGameExpert(), w.mnuGameNew(), w.mnuGameBeginner()};
    for (QAction* command : commands) {
        during.clear();
        command->trigger();
        EXPECT_EQ(during, std::vector<int>{surface::kBusyPointer}) << command->objectName().toStdString();
        EXPECT_EQ(surface::MousePointer(), surface::kDefaultPointer);
    }
}

TEST_F(MainWindow, CustomOkBuildsTheCorrectedField) {
    frmFuseField w;
    w.mnuGameIntermediate()->trigger();
    WhenModal<frmCustom>([](frmCustom& d) {
        EXPECT_EQ(d.txtRows()->text(), "16");
        EXPECT_EQ(d.txtColumns()->text(), "16");
        EXPECT_EQ(d.txtBombs()->text(), "40");
        d.txtRows()->setText("20");
        d.txtColumns()->setText("25.5");
        d.txtBombs()->setText("abc");
        d.cmdOK()->click();
    });
    w.mnuGameCustom()->trigger();
    EXPECT_EQ(FieldOf(w), (Field{20, 26, 104}));
    EXPECT_EQ(Marks(w), kCustomMark);
    EXPECT_EQ(Stored("Type"), "Custom");
    ExpectFitted(w);
    EXPECT_EQ(surface::MousePointer(), surface::kDefaultPointer);
    w.close();
    frmFuseField next;
    EXPECT_EQ(FieldOf(next), (Field{20, 26, 104}));
    EXPECT_EQ(Marks(next), kCustomMark);
}

TEST_F(MainWindow, StoredFieldAlwaysMatchesItsLevel) {
    // After every command that builds a field, the store alone (as a program killed at that
    // moment leaves it) starts the same field with the same level ticked.
    const auto custom = [](const char* rows, const char* cols, const char* bombs) {
        return [=](frmFuseField& w) {
            WhenModal<frmCustom>([=](frmCustom& d) {
                d.txtRows()->setText(rows);
                d.txtColumns()->setText(cols);
                d.txtBombs()->setText(bombs);
                d.cmdOK()->click();
            });
            w.mnuGameCustom()->trigger();
        };
    };
    const struct Step {
        std::function<void(frmFuseField&)> command;
        const char* type;
        Field field;
    } steps[] = {
        {[](frmFuseField& w) { w.mnuGameExpert()->trigger(); }, "Expert", {16, 30, 99}},
        {custom("20", "25", "60"), "Custom", {20, 25, 60}},
        {[](frmFuseField& w) { w.mnuGameIntermediate()->trigger(); }, "Intermediate", {16, 16, 40}},
        {custom("3", "40", "9"), "Custom", {8, 30, 10}},  // as the dialog corrects them
        {[](frmFuseField& w) { w.mnuGameBeginner()->trigger(); }, "Beginner", {8, 8, 10}},
    };
    frmFuseField w;
    for (const Step& step : steps) {
        step.command(w);
        ASSERT_EQ(FieldOf(w), step.field) << step.type;
        EXPECT_EQ(Stored("Type"), step.type);
        EXPECT_EQ(Stored("Rows"), QString::number(step.field.rows)) << step.type;
        EXPECT_EQ(Stored("Cols"), QString::number(step.field.cols)) << step.type;
        EXPECT_EQ(Stored("Bombs"), QString::number(step.field.bombs)) << step.type;
    }
}

TEST_F(MainWindow, CustomCancelChangesNothing) {
    frmFuseField w;
    w.mnuGameIntermediate()->trigger();
    Grid* grid = w.MainPart1()->Grid1();
    grid->imgCell_MouseDown(1, 2, 0, 0, 0);
    grid->imgCell_MouseUp(1, 2, 0, 0, 0);
    using Leave = void (*)(frmCustom&);
    const Leave ways[] = {[](frmCustom& d) { d.cmdCancel()->click(); }, [](frmCustom& d) { d.close(); }};
    for (Leave leave : ways) {
        WhenModal<frmCustom>([leave](frmCustom& d) {
            d.txtRows()->setText("20");
            d.txtColumns()->setText("20");
            d.txtBombs()->setText("50");
            leave(d);
        });
        w.mnuGameCustom()->trigger();
        EXPECT_EQ(FieldOf(w), (Field{16, 16, 40}));
        EXPECT_EQ(grid->TilesFlagged(), 1);  // the same game goes on
        EXPECT_TRUE(w.MainPart1()->TimerEnabled());
        EXPECT_EQ(Marks(w), (std::vector<bool>{false, true, false, false}));
        EXPECT_EQ(Stored("Type"), "Intermediate");
    }
}

TEST_F(MainWindow, NewStartsAGameOfTheSameSize) {
    frmFuseField w;
    w.mnuGameExpert()->trigger();
    Grid* grid = w.MainPart1()->Grid1();
    grid->imgCell_MouseDown(1, 2, 0, 0, 0);
    grid->imgCell_MouseUp(1, 2, 0, 0, 0);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_EQ(FieldOf(w), (Field{16, 30, 99}));
    EXPECT_EQ(grid->TilesFlagged(), 0);
    EXPECT_FALSE(w.MainPart1()->TimerEnabled());
    EXPECT_EQ(Marks(w), kExpertMark);
    EXPECT_EQ(surface::MousePointer(), surface::kDefaultPointer);
}

TEST_F(MainWindow, EscMinimisesAndLeavesTheGameAlone) {
    frmFuseField w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.MainPart1()->Grid1()->imgCell_MouseDown(30, 1, 0, 0, 0);  // the press starts the timer
    w.MainPart1()->setTimerValue(12);
    QTest::keyClick(&w, Qt::Key_A);  // other keys do nothing
    EXPECT_FALSE(w.isMinimized());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isMinimized());
    EXPECT_TRUE(w.MainPart1()->TimerEnabled());
    EXPECT_EQ(w.MainPart1()->TimerValue(), 12);
    EXPECT_EQ(FieldOf(w), (Field{8, 8, 10}));
}

TEST_F(MainWindow, HintCostsASecond) {
    frmFuseField w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.MainPart1()->setTimerValue(10);
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(w.MainPart1()->TimerValue(), 11);
}

TEST_F(MainWindow, MenuTree) {
    frmFuseField w;
    ASSERT_EQ(w.menuBar()->actions().size(), 2);
    EXPECT_EQ(w.menuBar()->actions()[0]->text(), "&Game");
    EXPECT_EQ(w.menuBar()->actions()[1]->text(), "&Help");
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    } game[] = {{"mnuGameNew", "&New", QKeySequence(Qt::Key_F2)},
                {"mnuGameSep1", "", {}},
                {"mnuGameBeginner", "&Beginner", {}},
                {"mnuGameIntermediate", "&Intermediate", {}},
                {"mnuGameExpert", "&Expert", {}},
                {"mnuGameCustom", "&Custom...", {}},
                {"mnuGameSep2", "", {}},
                {"mnuGameHint", "&Hint", QKeySequence(Qt::CTRL | Qt::Key_H)},
                {"mnuGameMarks", "&Marks (?)", {}},
                {"mnuGameLogicFields", "&Logic Fields", {}},
                {"mnuGameSep3", "", {}},
                {"mnuGameBestTimes", "Best &Times", {}},
                {"mnuGameStatistics", "&Statistics...", {}},
                {"mnuGameLastGame", "L&ast Game...", {}},
                {"mnuGameSep4", "", {}},
                {"mnuGameExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)}};
    const QList<QAction*> actions = w.mnuGame()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(game)));
    for (size_t i = 0; i < std::size(game); ++i) {
        const QAction* a = actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(a->objectName(), game[i].name);
        EXPECT_EQ(a->isSeparator(), QString(game[i].name).contains("Sep")) << game[i].name;
        if (!a->isSeparator()) {
            EXPECT_EQ(a->text(), game[i].caption);
        }
        EXPECT_EQ(a->shortcut(), game[i].shortcut) << game[i].name;
    }
    EXPECT_FALSE(w.mnuGameMarks()->isEnabled());
    EXPECT_FALSE(w.mnuGameMarks()->isChecked());
    ASSERT_EQ(w.mnuHelp()->actions().size(), 1);
    EXPECT_EQ(w.mnuHelpAbout()->text(), "&About Fusefield...");
    bool shown = false;
    WhenModal<frmAbout>([&shown](frmAbout& about) {
        shown = about.lblVersion()->text() == "Version 1.0.0";
        about.cmdOK()->click();
    });
    w.mnuHelpAbout()->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MainWindow, WinRecordsTheTimeAndLossDoesNot) {
    std::vector<QString> suggested;
    surface::SetInputBoxProvider([&](const QString& prompt, const QString& title, const QString& d) {
        EXPECT_EQ(prompt, "Enter your name");
        EXPECT_EQ(title, "Top 10 Score");
        suggested.push_back(d);
        return QString("Ann");
    });
    frmFuseField w;
    // A loss: bomb on tile 1, uncovered.
    w.MainPart1()->Grid1()->setFixedBombs(std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    w.MainPart1()->BuildGrid();
    w.MainPart1()->Grid1()->imgCell_MouseDown(1, 1, 0, 0, 0);
    w.MainPart1()->Grid1()->imgCell_MouseUp(1, 1, 0, 0, 0);
    EXPECT_TRUE(suggested.empty());
    EXPECT_EQ(store.GetSetting("BestTimes8810", "Top 10", "<none>"), "<none>");

    WinBeginner(w, 45);
    EXPECT_EQ(suggested, std::vector<QString>{"Anonymous"});
    EXPECT_EQ(store.GetSetting("BestTimes8810", "Top 10", "<none>"),
              " 45,Ann~990,Anonymous~991,Anonymous~992,Anonymous~993,Anonymous~994,Anonymous~995,Anonymous~"
              "996,Anonymous~997,Anonymous~998,Anonymous");
}

TEST_F(MainWindow, BestTimesWindowShowsTheTableOfTheCurrentSize) {
    EXPECT_TRUE(store.SaveSetting("BestTimes163099", "Top 10", "120,Zed~ 45,ann~ 45,Bob"));
    frmFuseField w;
    for (QAction* level : {w.mnuGameBeginner(), w.mnuGameExpert()}) {
        level->trigger();
        QStringList lines;
        WhenModal<frmBestTimes>([&lines](frmBestTimes& window) {
            for (int i = 0; i < window.List1()->count(); ++i) lines << window.List1()->item(i)->text();
            window.cmdOK()->click();
        });
        w.mnuGameBestTimes()->trigger();
        if (level == w.mnuGameBeginner()) {
            ASSERT_EQ(lines.size(), 10);
            for (int i = 0; i < 10; ++i) EXPECT_TRUE(lines[i].startsWith(QString("%1.\t").arg(i + 1)));
        } else {
            EXPECT_EQ(lines, QStringList({"1.\t 45\tann", "2.\t 45\tBob", "3.\t120\tZed"}));
        }
    }
    // A fresh window each time: the earlier one is gone.
    EXPECT_TRUE(w.findChildren<frmBestTimes*>().isEmpty());
}

// After a win and the name box, Best Times opens with the new entry as the list's current line
// (a screen reader reads it first as the player tabs to the list), and the focus on OK.
TEST_F(MainWindow, BestTimesOpensOnTheEntryJustEntered) {
    struct Case {
        const char* stored;
        int32_t seconds;
        const char* typed;
        int row;
    };
    const Case cases[] = {
        {"", 45, "Ann", 0},                             // a fresh table
        {"  9,Ann~ 45,Kim~ 50,Zed", 45, "Kim", 2},      // behind the equal line, as it was placed
        {"  9,Ann~ 45,Kim~ 50,Zed", 47, "Lee~Ray", 2},  // the name as the table keeps it
        {" 45,Bob~ 50,bob", 48, "", 1},                 // the name box cancelled: no name
    };
    // The current line and whether OK has the focus, as the window opens.
    const auto opened = [](frmFuseField& w) {
        std::pair<int, bool> seen{-2, false};
        WhenModal<frmBestTimes>([&seen](frmBestTimes& window) {
            seen = {window.List1()->currentRow(), window.focusWidget() == window.cmdOK()};
            window.cmdOK()->click();
        });
        w.mnuGameBestTimes()->trigger();
        return seen;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", c.stored));  // empty: the default table
        surface::SetInputBoxProvider(
            [&c](const QString&, const QString&, const QString&) { return QString::fromLatin1(c.typed); });
        frmFuseField w;
        EXPECT_EQ(opened(w), std::make_pair(-1, true));  // before the win: Qt's own choice on focus
        WinBeginner(w, c.seconds);
        EXPECT_EQ(opened(w), std::make_pair(c.row, true));
        w.mnuGameExpert()->trigger();  // another size's table does not hold it
        EXPECT_EQ(opened(w), std::make_pair(-1, true));
        w.mnuGameBeginner()->trigger();
        EXPECT_EQ(opened(w), std::make_pair(c.row, true));
        // Pushed out by faster times another window recorded: no line is chosen.
        EXPECT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", "  1,Ed~  2,Ed~  3,Ed"));
        EXPECT_EQ(opened(w), std::make_pair(-1, true));
    }
}

}  // namespace

namespace {

// A key typed where the window system sends it: to the focused widget, or the window.
void Type(frmFuseField& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace

// The field has the keyboard focus when the window opens and again after every new field, so a
// game is played and its time recorded with keys alone; the window's keys still work from it.
TEST_F(MainWindow, AGameIsPlayedFromTheKeyboardAlone) {
    std::vector<QString> asked;
    surface::SetInputBoxProvider([&](const QString& prompt, const QString&, const QString&) {
        asked.push_back(prompt);
        return QString("Kim");
    });
    frmFuseField w;
    Grid* grid = w.MainPart1()->Grid1();
    grid->setFixedBombs(std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    w.MainPart1()->BuildGrid();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // A flag by F on tile 2, then Space on tile 28 (no bomb around) floods every safe tile: a win.
    Type(w, Qt::Key_Home, Qt::ControlModifier);
    Type(w, Qt::Key_Right);
    Type(w, Qt::Key_F);
    EXPECT_EQ(w.MainPart1()->Grid1()->TilesFlagged(), 1);
    for (int i = 0; i < 3; ++i) Type(w, Qt::Key_Down);
    Type(w, Qt::Key_Right);
    Type(w, Qt::Key_Right);
    ASSERT_EQ(grid->CursorTile(), 28);
    Type(w, Qt::Key_Space);
    EXPECT_FALSE(grid->Enabled());
    EXPECT_EQ(asked, std::vector<QString>{"Enter your name"});
    EXPECT_TRUE(store.GetSetting("BestTimes8810", "Top 10", "<none>").startsWith("  0,Kim~"));

    // The field gave up the focus with the game; F2 builds a new field, which takes it back.
    Type(w, Qt::Key_F2);
    EXPECT_TRUE(grid->Enabled());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->CursorTile(), 28);
    Type(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isMinimized());
}
