// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// What a screen reader finds in the custom field dialog: each box is named by its label (the label
// is the box's buddy), its value is the box's text as it changes, and the buttons are named by
// their captions without the mnemonic marks.
#include "frmcustom.h"
#include "textbox.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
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

}  // namespace
