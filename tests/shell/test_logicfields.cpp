// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The logic-fields option of the main window: its menu item and stored key, the layout at the
// first press, and the notice when only an ordinary field came in time.
#include "cgrid.h"
#include "checked.h"
#include "cregsettings.h"
#include "frmcustom.h"
#include "frmfusefield.h"
#include "frmstatistics.h"
#include "grid.h"
#include "inputbox.h"
#include "mainpart.h"
#include "scopeexit.h"
#include "tempstore.h"
#include "wingame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class LogicFields : public ::testing::Test {
protected:
    TempStore temp;
    CRegSettings store;
};

void Click(Grid& grid, int id) {
    grid.imgCell_MouseDown(id, 1, 0, 0, 0);
    grid.imgCell_MouseUp(id, 1, 0, 0, 0);
}

}  // namespace

// Under Hint and Marks, off by default and when the key is missing, stored as "1" / "0" under
// its own key, read back at the next start; the other stored values keep their meaning.
TEST_F(LogicFields, TheItemIsOffByDefaultAndRemembered) {
    {
        frmFuseField w;
        const QList<QAction*> items = w.mnuGame()->actions();
        const auto marks = items.indexOf(w.mnuGameMarks());
        ASSERT_EQ(items.indexOf(w.mnuGameHint()) + 1, marks);
        ASSERT_EQ(items.value(marks + 1), w.mnuGameLogicFields());
        EXPECT_EQ(w.mnuGameLogicFields()->text(), "&Logic Fields");
        EXPECT_TRUE(w.mnuGameLogicFields()->isCheckable());
        EXPECT_FALSE(w.mnuGameLogicFields()->isChecked());
        EXPECT_FALSE(w.MainPart1()->LogicFields());
        EXPECT_EQ(store.GetSetting("Options", "LogicFields", "<none>"), "<none>");
        w.mnuGameLogicFields()->trigger();
        EXPECT_EQ(store.GetSetting("Options", "LogicFields", "<none>"), "1");
        EXPECT_TRUE(w.MainPart1()->LogicFields());
    }
    {
        frmFuseField w;
        EXPECT_TRUE(w.mnuGameLogicFields()->isChecked());
        EXPECT_TRUE(w.MainPart1()->LogicFields());
        w.mnuGameLogicFields()->trigger();
        EXPECT_EQ(store.GetSetting("Options", "LogicFields", "<none>"), "0");
    }
    frmFuseField w;
    EXPECT_FALSE(w.MainPart1()->LogicFields());
}

// With the option on, the first press on an Intermediate field opens a region and the field is a
// logic one; a too dense custom field is played as an ordinary one and the window says so,
// until the next new field.
TEST_F(LogicFields, TheFirstPressLaysOutTheFieldOrSaysWhyNot) {
    EXPECT_TRUE(store.SaveSetting("Options", "LogicFields", "1"));
    EXPECT_TRUE(store.SaveSettings(
        "LastGrid", {{"Rows", "16"}, {"Cols", "16"}, {"Bombs", "40"}, {"Type", "Intermediate"}}));
    frmFuseField w;
    w.show();
    Grid& grid = *w.MainPart1()->Grid1();
    grid.setLogicSeed(25);  // a field made in a few milliseconds, however slow the build
    Click(grid, 8 * 16 + 5);
    EXPECT_TRUE(w.MainPart1()->LogicField());
    EXPECT_EQ(grid.Board().BombCount(8 * 16 + 5), 0);
    EXPECT_TRUE(fuse::IsSet(grid.Board().Item(8 * 16 + 6).Exposed()));  // the region opened
    EXPECT_TRUE(w.lblNotice() == nullptr || !w.lblNotice()->isVisible());

    w.MainPart1()->BuildGrid(8, 8, 40);
    EXPECT_FALSE(w.MainPart1()->LogicField());
    Click(grid, 1);
    EXPECT_FALSE(w.MainPart1()->LogicField());
    EXPECT_FALSE(fuse::IsSet(grid.Board().Item(1).Bomb()));
    ASSERT_NE(w.lblNotice(), nullptr);
    EXPECT_TRUE(w.lblNotice()->isVisible());
    EXPECT_TRUE(w.lblNotice()->text().contains("ordinary field"));
    QApplication::setActiveWindow(&w);
    grid.setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(grid.News().contains("ordinary field"));  // said to the screen reader too
    w.mnuGameNew()->trigger();
    EXPECT_FALSE(w.lblNotice()->isVisible());
}

// The Custom dialog names the densest logic field only while the option is on.
TEST_F(LogicFields, TheCustomDialogNamesTheDensityLimit) {
    frmFuseField w;
    for (const bool on : {false, true}) {
        if (on) w.mnuGameLogicFields()->trigger();
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmCustom*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            if (on) {
                ASSERT_NE(dialog->lblLogicLimit(), nullptr);
                EXPECT_TRUE(dialog->lblLogicLimit()->text().contains("at most 25 bombs in every 100 tiles"));
                EXPECT_GT(dialog->height(), dialog->lblLogicLimit()->geometry().bottom());
            } else {
                EXPECT_EQ(dialog->lblLogicLimit(), nullptr);
            }
            dialog->reject();
        });
        w.mnuGameCustom()->trigger();
        EXPECT_TRUE(seen);
    }
}

// A won logic game goes to the logic tables of its size, in their own sections; the ordinary
// ones stay untouched, and the windows say which kind they show.
TEST_F(LogicFields, LogicGamesKeepTablesOfTheirOwn) {
    surface::SetInputBoxProvider(
        [](const QString&, const QString&, const QString&) { return QString("Ann"); });
    const fuse::ScopeExit noBox([] { surface::SetInputBoxProvider({}); });
    frmFuseField w;
    w.mnuGameLogicFields()->trigger();
    ASSERT_TRUE(testing_support::WinGame(*w.MainPart1(), 7));
    EXPECT_TRUE(w.MainPart1()->LogicField());
    EXPECT_TRUE(store.GetSetting("LogicBestTimes8x8x10", "Top 10", "").startsWith("  7,Ann~"));
    EXPECT_EQ(store.GetSetting("LogicStatistics8x8x10", "Won", ""), "1");
    EXPECT_EQ(store.GetSetting("BestTimes8810", "Top 10", "<none>"), "<none>");
    EXPECT_EQ(store.GetSetting("Statistics8x8x10", "Played", "<none>"), "<none>");
    // An abandoned ordinary game of the same size counts apart.
    w.mnuGameLogicFields()->trigger();
    w.mnuGameNew()->trigger();
    Grid& grid = *w.MainPart1()->Grid1();
    grid.imgCell_MouseDown(1, 2, 0, 0, 0);
    grid.imgCell_MouseUp(1, 2, 0, 0, 0);
    w.mnuGameNew()->trigger();
    EXPECT_EQ(store.GetSetting("Statistics8x8x10", "Played", ""), "1");
    EXPECT_EQ(store.GetSetting("LogicStatistics8x8x10", "Played", ""), "1");

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmStatistics*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        QStringList captions;
        for (int i = 0; i < window->lstSizes()->count(); ++i) captions << window->lstSizes()->item(i)->text();
        seen = captions.filter("Beginner").size() >= 2 && !captions.filter("logic fields").isEmpty();
        window->reject();
    });
    w.mnuGameStatistics()->trigger();
    EXPECT_TRUE(seen);
}
