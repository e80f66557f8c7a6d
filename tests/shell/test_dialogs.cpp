// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The custom field dialog, the best-times window and the about box, driven by keys and clicks.
#include "frmabout.h"
#include "frmbesttimes.h"
#include "frmcustom.h"
#include "listbox.h"
#include "screen.h"
#include "textbox.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Shows a dialog as the active window, so focus moves as it would for a player.
void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Puts a text into a box that has the focus and leaves it with Tab, as a player would.
void Enter(surface::TextBox* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->hasFocus());
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Tab);
}

class Custom : public ::testing::Test {
protected:
    void SetUp() override {
        ShowActive(dialog);
        dialog.txtRows()->setText("16");
        dialog.txtColumns()->setText("30");
        dialog.txtBombs()->setText("99");
    }
    frmCustom dialog;
};

TEST_F(Custom, EachBoxIsCorrectedWhenLeft) {
    struct Case {
        const char* box;
        QString rows, cols, typed, expected;
    } cases[] = {
        {"rows", "16", "30", "abc", "8"},    {"rows", "16", "30", "25", "24"},
        {"rows", "16", "30", "24", "24"},    {"rows", "16", "30", "3", "3"},
        {"rows", "16", "30", "8.5", "8.5"},  {"rows", "16", "30", "-3", "-3"},
        {"rows", "16", "30", "1e10", "24"},  {"rows", "16", "30", " 12 ", " 12 "},
        {"rows", "16", "30", "1.2.3", "8"},  {"rows", "16", "30", "inf", "8"},
        {"rows", "16", "30", "0x10", "8"},   {"rows", "16", "30", "٣", "8"},
        {"rows", "16", "30", "1e999", "24"}, {"cols", "16", "30", "", "8"},
        {"cols", "16", "30", "31", "30"},    {"cols", "16", "30", "30.0", "30.0"},
        {"bombs", "16", "30", "500", "96"},  {"bombs", "16", "30", "479", "479"},
        {"bombs", "16", "30", "480", "480"}, {"bombs", "16", "30", "5", "10"},
        {"bombs", "16", "30", "x", "96"},    {"bombs", "8", "8", "", "12"},
        {"bombs", "24", "30", "", "144"},    {"bombs", "8", "10", "", "16"},
        {"bombs", "8.5", "9", "100", "15"},  {"bombs", "-3", "9", "5", "-6"},
        {"bombs", "3", "3", "50", "1"},      {"bombs", "0", "8", "10", "0"},
        {"bombs", "3", "3", "5", "10"},      {"bombs", "3", "x", "5", "0"},
    };
    for (const Case& c : cases) {
        dialog.txtRows()->setText(c.rows);
        dialog.txtColumns()->setText(c.cols);
        surface::TextBox* box = QString(c.box) == "rows"   ? dialog.txtRows()
                                : QString(c.box) == "cols" ? dialog.txtColumns()
                                                           : dialog.txtBombs();
        Enter(box, c.typed);
        EXPECT_EQ(box->text(), c.expected) << c.box << " typed '" << c.typed.toStdString() << "'";
    }
}

// Only leaving the box for another control corrects it: opening its context menu (to paste)
// or switching to another window leaves what the player is typing alone.
TEST_F(Custom, OnlyLeavingTheBoxCorrectsIt) {
    struct Case {
        Qt::FocusReason reason;
        const char* name;
        bool corrects;
    } cases[] = {
        {Qt::TabFocusReason, "tab", true},
        {Qt::BacktabFocusReason, "backtab", true},
        {Qt::MouseFocusReason, "mouse", true},
        {Qt::ShortcutFocusReason, "shortcut", true},
        {Qt::PopupFocusReason, "popup", false},
        {Qt::ActiveWindowFocusReason, "window deactivated", false},
        {Qt::MenuBarFocusReason, "menu bar", false},
    };
    for (const Case& c : cases) {
        for (const QString& typed : {QString(), QStringLiteral("abc")}) {
            dialog.txtRows()->setFocus(Qt::TabFocusReason);
            dialog.txtRows()->setText(typed);
            QFocusEvent out(QEvent::FocusOut, c.reason);
            QApplication::sendEvent(dialog.txtRows(), &out);
            EXPECT_EQ(dialog.txtRows()->text(), c.corrects ? QStringLiteral("8") : typed)
                << c.name << " with '" << typed.toStdString() << "'";
        }
    }
}

TEST_F(Custom, ChangingRowsAfterBombsDoesNotRecheckBombs) {
    Enter(dialog.txtBombs(), "400");
    Enter(dialog.txtRows(), "8");
    EXPECT_EQ(dialog.txtBombs()->text(), "400");
}

TEST_F(Custom, OkHandsOnUsableWholeSizes) {
    struct Case {
        QString rows, cols, bombs;
        QString expRows, expCols, expBombs;
    } cases[] = {
        {"abc", "abc", "abc", "8", "8", "12"},    {"8.5", "9.5", "10.5", "8", "10", "10"},
        {"-3", "1e10", "", "8", "30", "48"},      {"1e10", "7.9", "1e10", "24", "8", "38"},
        {"8", "8", "64", "8", "8", "64"},         {"8", "8", "65", "8", "8", "12"},
        {"16", "16", "5", "16", "16", "10"},      {"23.5", "29.5", "11.5", "24", "30", "12"},
        {" 12 ", "012", "+20", "12", "12", "20"}, {"-1e300", "30", "-1e300", "8", "30", "10"},
        {"24", "30", "720", "24", "30", "720"},   {"0", "0", "0", "8", "8", "10"},
        {"3", "3", "1", "8", "8", "10"},          {"3", "3", "100", "8", "8", "12"},
    };
    for (const Case& c : cases) {
        frmCustom fresh;
        fresh.txtRows()->setText(c.rows);
        fresh.txtColumns()->setText(c.cols);
        fresh.txtBombs()->setText(c.bombs);
        fresh.cmdOK()->click();  // texts never corrected by leaving a box
        EXPECT_FALSE(fresh.IsCancelled());
        EXPECT_EQ(fresh.txtRows()->text(), c.expRows) << c.rows.toStdString();
        EXPECT_EQ(fresh.txtColumns()->text(), c.expCols) << c.cols.toStdString();
        EXPECT_EQ(fresh.txtBombs()->text(), c.expBombs) << c.bombs.toStdString();
    }
}

TEST_F(Custom, WhateverIsTypedOkGivesSizesTheGameCanBuild) {
    const QString texts[] = {"",     "x",  "-5",    "0",      "7.5", "8.5", "9",  "23.6",  "24.5",  "29.5",
                             "30.5", "99", "1e308", "-1e308", ".5",  "5.",  "64", "719.6", "720.4", "1e2"};
    frmCustom fresh;
    for (const QString& r : texts)
        for (const QString& c : texts)
            for (const QString& b : texts) {
                fresh.txtRows()->setText(r);
                fresh.txtColumns()->setText(c);
                fresh.txtBombs()->setText(b);
                fresh.cmdOK()->click();
                bool okRows = false, okCols = false, okBombs = false;
                const int rows = fresh.txtRows()->text().toInt(&okRows);
                const int cols = fresh.txtColumns()->text().toInt(&okCols);
                const int bombs = fresh.txtBombs()->text().toInt(&okBombs);
                ASSERT_TRUE(okRows && okCols && okBombs)
                    << r.toStdString() << "|" << c.toStdString() << "|" << b.toStdString();
                EXPECT_TRUE(rows >= 8 && rows <= 24) << rows;
                EXPECT_TRUE(cols >= 8 && cols <= 30) << cols;
                EXPECT_TRUE(bombs >= 10 && bombs <= rows * cols) << bombs;
            }
}

TEST_F(Custom, EveryWayOutButOkIsCancel) {
    EXPECT_FALSE(dialog.IsCancelled());
    struct Way {
        const char* name;
        void (*leave)(frmCustom&);
    } ways[] = {
        {"Cancel", [](frmCustom& d) { d.cmdCancel()->click(); }},
        {"Esc", [](frmCustom& d) { QTest::keyClick(d.txtRows(), Qt::Key_Escape); }},
        {"frame", [](frmCustom& d) { d.close(); }},
    };
    for (const Way& way : ways) {
        frmCustom fresh;
        QTimer::singleShot(0, &fresh, [&] { way.leave(fresh); });
        EXPECT_EQ(fresh.exec(), QDialog::Rejected) << way.name;
        EXPECT_TRUE(fresh.IsCancelled()) << way.name;
        EXPECT_FALSE(fresh.isVisible());
    }
    frmCustom fresh;
    QTimer::singleShot(0, &fresh, [&] { QTest::keyClick(fresh.txtRows(), Qt::Key_Return); });
    EXPECT_EQ(fresh.exec(), QDialog::Accepted);  // Enter is OK: the default button
    EXPECT_FALSE(fresh.IsCancelled());
}

TEST_F(Custom, KeyboardAloneFollowsTheTabOrder) {
    EXPECT_EQ(QApplication::focusWidget(), dialog.cmdOK());
    QWidget* expected[] = {dialog.cmdCancel(), dialog.txtRows(), dialog.txtColumns(), dialog.txtBombs(),
                           dialog.cmdOK()};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Alt+C presses Cancel from anywhere in the dialog (the button shows the press before clicking).
    dialog.txtRows()->setFocus();
    QSignalSpy cancel(dialog.cmdCancel(), &QPushButton::clicked);
    QTest::keyClick(dialog.txtRows(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cancel.count() == 1; }));
    EXPECT_TRUE(dialog.IsCancelled());
}

TEST_F(Custom, LayoutCaptionsAndBuddies) {
    ASSERT_EQ(surface::TwipsPerPixelX(), 15);
    ASSERT_EQ(surface::TwipsPerPixelY(), 15);
    EXPECT_EQ(dialog.windowTitle(), "Custom");
    EXPECT_EQ(dialog.size(), QSize(245, 81));
    EXPECT_EQ(dialog.cmdOK()->geometry(), QRect(156, 42, 83, 35));
    EXPECT_EQ(dialog.cmdCancel()->geometry(), QRect(156, 4, 83, 35));
    EXPECT_EQ(dialog.cmdOK()->text(), "&OK");
    EXPECT_EQ(dialog.cmdCancel()->text(), "&Cancel");
    EXPECT_TRUE(dialog.cmdOK()->isDefault());
    surface::TextBox* boxes[] = {dialog.txtRows(), dialog.txtColumns(), dialog.txtBombs()};
    const char* captions[] = {"Rows:", "Columns:", "Mines:"};
    const int tops[] = {8, 30, 52};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i]->geometry(), QRect(78, tops[i], 73, 19));
        EXPECT_EQ(dialog.Label1(i)->text(), captions[i]);
        EXPECT_EQ(dialog.Label1(i)->buddy(), boxes[i]);
        EXPECT_EQ(dialog.Label1(i)->pos(), QPoint(8, tops[i] + 2));
        EXPECT_EQ(dialog.Label1(i)->size(), dialog.Label1(i)->sizeHint());
        EXPECT_LE(dialog.Label1(i)->geometry().right(), boxes[i]->x());
    }
    frmCustom fresh;
    EXPECT_EQ(fresh.txtRows()->text(), "0");
    EXPECT_FALSE(fresh.IsCancelled());
}

TEST(BestTimesWindow, LayoutColumnsAndTabOrder) {
    frmBestTimes window;
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), "Best Times");
    EXPECT_EQ(window.size(), QSize(210, 187));
    EXPECT_EQ(window.List1()->geometry(), QRect(0, 0, 209, 147));
    EXPECT_EQ(window.cmdOK()->geometry(), QRect(126, 150, 83, 35));
    EXPECT_EQ(window.cmdOK()->text(), "&OK");
    EXPECT_EQ(window.List1()->TabStops(), (std::vector<int>{0, 21, 60}));
    const int average = window.List1()->fontMetrics().averageCharWidth();
    const std::vector<int> columns{0, (21 * average + 2) / 4, (60 * average + 2) / 4};
    for (const QString& line : {QString("1.\t990\tAnonymous"), QString("10.\t 45\tAnn"), QString("7.\t\t")})
        EXPECT_EQ(window.List1()->ColumnStarts(line), columns) << line.toStdString();
    // A column too wide for its stop pushes the next one on to a later stop, never over it.
    const std::vector<int> pushed = window.List1()->ColumnStarts("1.\tWWWWWWWWWWWWWW\tname");
    EXPECT_GT(pushed[2], columns[2]);
    EXPECT_EQ(QApplication::focusWidget(), window.cmdOK());
    QTest::keyClick(window.cmdOK(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.List1());
}

TEST(BestTimesWindow, OkFrameAndEscAllEndTheShowing) {
    for (int way = 0; way < 3; ++way) {
        frmBestTimes window;
        window.List1()->AddItem("1.\t 45\tAnn");
        QTimer::singleShot(0, &window, [&] {
            if (way == 0) window.cmdOK()->click();
            if (way == 1) window.close();
            if (way == 2) QTest::keyClick(window.List1(), Qt::Key_Escape);
        });
        window.exec();
        EXPECT_FALSE(window.isVisible()) << way;
    }
}

// A long name is kept whole but shown cut short: the window neither scrolls sideways nor hides a
// row for it, and the whole name is in the line's tooltip and accessible name.
TEST(BestTimesWindow, ALongNameIsElidedWithTheWholeNameInItsTooltip) {
    frmBestTimes window;
    const QString longName = QString("Bartholomew ").repeated(8).trimmed();  // 95 characters
    for (int rank = 1; rank <= 10; ++rank)
        window.List1()->AddItem(
            QString("%1.\t%2\t%3").arg(rank).arg(rank * 10, 3).arg(rank == 3 ? longName : "Ann"));
    ShowActive(window);
    surface::ListBox* list = window.List1();
    EXPECT_EQ(window.size(), QSize(210, 187));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(9))));
    EXPECT_EQ(list->item(2)->toolTip(), longName);
    EXPECT_EQ(list->item(0)->toolTip(), "");  // a name that fits needs none
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(list)->child(2);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text(QAccessible::Name).contains(longName))
        << line->text(QAccessible::Name).toStdString();
}

TEST(AboutBox, ShowsNameVersionAndIcon) {
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Fusefield");
    EXPECT_EQ(about.lblName()->text(), "FuseField");
    EXPECT_EQ(about.lblVersion()->text(), "Version 1.0.0");
    EXPECT_FALSE(about.imgIcon()->pixmap().isNull());
    QTimer::singleShot(0, &about, [&] { QTest::keyClick(&about, Qt::Key_Return); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

}  // namespace
