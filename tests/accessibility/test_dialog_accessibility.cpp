// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// What a screen reader finds in the custom field dialog: each box is named by its label (the label
// is the box's buddy), its value is the box's text as it changes, and the buttons are named by
// their captions without the mnemonic marks.
#include "frmbesttimes.h"
#include "frmcustom.h"
#include "frmstatistics.h"
#include "listbox.h"
#include "textbox.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString Text(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    return node ? node->text(which) : QStringLiteral("<no accessible object>");
}

TEST(CustomDialogAccessibility, BoxesAreNamedByTheirLabelsAndReadTheirText) {
    frmCustom dialog;
    struct Box {
        surface::TextBox* box;
        int label;
        const char* name;
    };
    const Box boxes[] = {{dialog.txtRows(), 0, "Rows:"},
                         {dialog.txtColumns(), 1, "Columns:"},
                         {dialog.txtBombs(), 2, "Mines:"}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(dialog.Label1(b.label)->buddy(), b.box);
        EXPECT_EQ(Text(b.box, QAccessible::Name), QString::fromLatin1(b.name));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(b.box)->role(), QAccessible::EditableText);
        b.box->setText(QStringLiteral("17"));
        EXPECT_EQ(Text(b.box, QAccessible::Value), QStringLiteral("17"));
    }
}

TEST(CustomDialogAccessibility, ButtonsAreNamedByTheirCaptions) {
    frmCustom dialog;
    EXPECT_EQ(Text(dialog.cmdOK(), QAccessible::Name), QStringLiteral("OK"));
    EXPECT_EQ(Text(dialog.cmdCancel(), QAccessible::Name), QStringLiteral("Cancel"));
    EXPECT_EQ(Text(&dialog, QAccessible::Name), QStringLiteral("Custom"));
}

// A box corrected as the player leaves it says its new value once, with the control the focus
// goes to: that control's description reads the news until the control loses the focus, when its
// own description comes back. A box left unchanged says nothing.
TEST(CustomDialogAccessibility, ACorrectedBoxIsSaidWithTheNextControl) {
    frmCustom dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.cmdOK()->setAccessibleDescription(QStringLiteral("own"));
    dialog.txtRows()->setText(QStringLiteral("8"));
    dialog.txtColumns()->setText(QStringLiteral("8"));
    dialog.txtBombs()->setText(QStringLiteral("10"));
    struct Case {
        surface::TextBox* box;
        const char* typed;
        QWidget* next;
        const char* said;  // the next control's description
    };
    const Case cases[] = {
        {dialog.txtRows(), "99", dialog.txtColumns(), "Rows set to 24"},
        {dialog.txtRows(), "16", dialog.txtColumns(), ""},  // nothing corrected
        {dialog.txtColumns(), "", dialog.txtBombs(), "Columns set to 8"},
        {dialog.txtBombs(), "500", dialog.cmdOK(), "Mines set to 25"},   // 16 x 8 / 5, over "own"
        {dialog.txtRows(), "abc", dialog.cmdCancel(), "Rows set to 8"},  // left by a click
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        c.box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.box->hasFocus());
        c.box->setText(QString::fromLatin1(c.typed));
        c.next->setFocus(c.next == dialog.cmdCancel() ? Qt::MouseFocusReason : Qt::TabFocusReason);
        ASSERT_TRUE(c.next->hasFocus());
        EXPECT_EQ(Text(c.next, QAccessible::Description), QString::fromLatin1(c.said));
        // Once: gone as the control loses the focus.
        c.box->setFocus(Qt::BacktabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(Text(c.next, QAccessible::Description),
                  c.next == dialog.cmdOK() ? QStringLiteral("own") : QString());
    }
    EXPECT_EQ(dialog.txtRows()->text(), QStringLiteral("8"));
}

// Orca reads a box's line through its text interface, split at the ends of its attribute runs: the
// whole text is one run, so no character is lost ("1" for "10"), and every reading of a piece of
// the text returns, at the ends too (Qt's own interface spins on the word at the end).
TEST(TextBoxAccessibility, ReadsTheWholeTextAtEveryOffset) {
    const QAccessible::TextBoundaryType kinds[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    surface::InstallTextAccessibility();
    for (const char* typed : {"", "8", "10", "144", "1 2"}) {
        SCOPED_TRACE(typed);
        surface::TextBox box(QString::fromLatin1(typed));
        QLineEdit plain(QString::fromLatin1(typed));  // the name box's kind
        for (QLineEdit* edit : {static_cast<QLineEdit*>(&box), &plain}) {
            QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
            ASSERT_NE(text, nullptr);
            const int length = static_cast<int>(qstrlen(typed));
            EXPECT_EQ(text->characterCount(), length);
            EXPECT_EQ(text->text(0, length), QString::fromLatin1(typed));
            for (int offset = -1; offset <= length + 1; ++offset) {
                SCOPED_TRACE(offset);
                int start = -1;
                int end = -1;
                (void)text->attributes(offset, &start, &end);  // no attributes, only the run matters
                EXPECT_EQ(start, 0);
                EXPECT_EQ(end, length);
                for (QAccessible::TextBoundaryType kind : kinds) {
                    (void)text->textBeforeOffset(offset, kind, &start, &end);  // each must return
                    (void)text->textAfterOffset(offset, kind, &start, &end);
                    (void)text->textAtOffset(offset, kind, &start, &end);
                    EXPECT_LE(start, end);
                }
                if (offset >= 0 && offset <= length) {
                    EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                              QString::fromLatin1(typed));
                }
            }
            if (length > 0) {
                int start = -1;
                int end = -1;
                EXPECT_EQ(text->textAtOffset(length, QAccessible::CharBoundary, &start, &end),
                          QString(QChar::fromLatin1(typed[length - 1])));
            }
        }
    }
}

// Tabbing into a box selects its text, as Qt does; that selection is not told, so Orca reads the
// label and the value and nothing "selected" or "unselected" around them. Nor is a selection in a
// box without the focus (the name box's text, selected before its window has the focus). A
// selection the player makes in the focused box is told.
TEST(TextBoxAccessibility, OnlyAPlayersSelectionInTheFocusedBoxIsTold) {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    auto* box = new surface::TextBox(QStringLiteral("10"), &window);
    auto* name = new QLineEdit(QStringLiteral("Anonymous"), &window);
    box->move(0, 40);
    name->move(0, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    button->setFocus();
    const auto told = [](QLineEdit* edit) {
        return QAccessible::queryAccessibleInterface(edit)->textInterface()->selectionCount();
    };
    name->selectAll();
    EXPECT_EQ(told(name), 0);

    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("10"));  // typing still replaces the text
    EXPECT_EQ(told(box), 0);
    box->setSelection(0, 1);
    EXPECT_EQ(told(box), 1);
    int start = -1;
    int end = -1;
    QAccessible::queryAccessibleInterface(box)->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);

    // The name box's text is selected before its box takes the focus, and kept quiet the same way.
    surface::QuietSelectionOnEntry(name);
    name->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(name->hasFocus());
    EXPECT_EQ(told(name), 0);
    EXPECT_EQ(told(box), 0);
    name->setSelection(0, 4);
    EXPECT_EQ(told(name), 1);
}

// Each line of the best-times table is read as one phrase: rank, name, time with its unit.
TEST(BestTimesAccessibility, LinesAreReadAsPhrases) {
    struct Case {
        BestTimes::Line line;
        const char* shown;
        const char* spoken;
    };
    const Case cases[] = {
        {{1, "52", "Robin"}, "1.\t52\tRobin", "1. Robin, 52 seconds"},
        {{2, "  1", "Ann"}, "2.\t  1\tAnn", "2. Ann, 1 second"},
        {{3, "0", "Ann, Lee"},
         "3.\t0\tAnn, Lee",
         "3. Ann, Lee, 0 seconds"},                          // a name with a comma stays whole
        {{10, "999", ""}, "10.\t999\t", "10. 999 seconds"},  // no name
        {{4, "abc", "Bo"}, "4.\tabc\tBo", "4. Bo, abc"},     // a time that is not a number, as it stands
        {{5, "%1", "%2"}, "5.\t%1\t%2", "5. %2, %1"},        // markers in stored texts are not expanded
        {{6, "7\t8", "Cy"}, "6.\t7\t8\tCy", "6. Cy, 7\t8"},  // a tab in a damaged time moves no part
    };
    frmBestTimes window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        window.AddLine(c.line);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window.List1());
        ASSERT_NE(list, nullptr);
        QAccessibleInterface* item = list->child(window.List1()->count() - 1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(c.spoken));
        // What the list shows is the line itself, tabs and all.
        EXPECT_EQ(window.List1()->item(window.List1()->count() - 1)->text(), QString::fromUtf8(c.shown));
    }
}

TEST(BestTimesAccessibility, NamesItsFieldSize) {
    struct Case {
        int rows, cols, bombs;
        bool logic;
        const char* said;
    };
    const Case cases[] = {
        {8, 8, 10, false, "Best times for 8 by 8 tiles, 10 bombs"},
        {16, 30, 99, true, "Best times for 16 by 30 tiles, 99 bombs, logic fields"},
        {8, 9, 1, false, "Best times for 8 by 9 tiles, 1 bomb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        frmBestTimes window;
        window.SetFieldSize({c.rows, c.cols, c.bombs, c.logic});
        EXPECT_EQ(Text(&window, QAccessible::Description), QString::fromUtf8(c.said));
        EXPECT_EQ(Text(window.List1(), QAccessible::Name), QString::fromUtf8(c.said));
        EXPECT_EQ(Text(&window, QAccessible::Name), QStringLiteral("Best Times"));
    }
}

// A screen reader reads a window's labels once per distinct name: each caption carries its
// figure's whole reading, so a figure is heard once, and the window names the size shown.
TEST(StatisticsAccessibility, EachFigureOnceAndTheSizeShown) {
    frmStatistics window;
    FieldStatistics played{};
    played.Played = 3;
    played.Won = 1;
    window.SetEntries({{{8, 8, 10, false}, "Beginner, 8 × 8, 10 bombs", played, "52", "Robin"},
                       {{9, 9, 10, false}, "9 × 9, 10 bombs", FieldStatistics{}, "", ""}},
                      0);
    for (int index : {0, 1, 0}) {
        window.lstSizes()->setCurrentRow(index);
        const QString caption = window.lstSizes()->item(index)->text();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(Text(&window, QAccessible::Description), "Figures of " + caption);
        for (int row = 0; row < frmStatistics::kRowCount; ++row) {
            const auto figure = static_cast<frmStatistics::Row>(row);
            const QString name = Text(window.lblValue(figure), QAccessible::Name);
            EXPECT_TRUE(name.endsWith(": " + window.Shown(figure))) << name.toStdString();
            QLabel* captionLabel = nullptr;
            for (QLabel* label : window.findChildren<QLabel*>())
                if (label->text() == window.Caption(figure)) captionLabel = label;
            EXPECT_EQ(Text(captionLabel, QAccessible::Name), name);
        }
    }
    EXPECT_EQ(Text(window.lblValue(frmStatistics::BestTime), QAccessible::Name),
              QStringLiteral("Best time: 52 seconds, Robin"));
}

}  // namespace
