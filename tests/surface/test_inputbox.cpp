// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The input box opens where the pointer may be busy: a press that lands on it before the player
// can have seen it (the second press of a double-click) does nothing.
#include "inputbox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The Cancel button of the open input box, or null.
QPushButton* CancelButton() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return nullptr;
    auto* buttons = box->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
}

// Opens the box with "Ann" in it and, once it is up, runs `act`; returns what the box returned.
QString RunBox(const std::function<void()>& act) {
    QTimer::singleShot(0, act);
    return surface::InputBox(nullptr, QStringLiteral("Name?"), QStringLiteral("Title"),
                             QStringLiteral("Ann"));
}

}  // namespace

TEST(InputBox, IgnoresPressesForTheDoubleClickIntervalAfterItAppears) {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int systemInterval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(300);
    bool earlyClickClosed = false;
    // A click at once does nothing; the same click after the interval cancels the box.
    const QString text = RunBox([&] {
        QPushButton* cancel = CancelButton();
        if (!cancel) {
            ADD_FAILURE() << "no input box with a Cancel button";
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
            return;
        }
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTest::mouseDClick(cancel, Qt::LeftButton);
        earlyClickClosed = QApplication::activeModalWidget() == nullptr;
        QTimer::singleShot(400, [] {
            if (QPushButton* later = CancelButton()) QTest::mouseClick(later, Qt::LeftButton);
        });
    });
    EXPECT_FALSE(earlyClickClosed);
    EXPECT_TRUE(text.isEmpty());  // cancelled by the later click

    // The keyboard is not held back: Enter at once takes the text.
    const QString typed = RunBox([] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(typed, QStringLiteral("Ann"));
    hints->setMouseDoubleClickInterval(systemInterval);
}
