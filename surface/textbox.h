// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A one-line text box that reports when the player leaves it for another control.
#pragma once

#include <QFocusEvent>
#include <QLineEdit>

namespace surface {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Whether a focus-out for this reason means the focus went to another control of the
    // window: Tab, Backtab, a mouse click, a shortcut or a move made by code. Opening a popup
    // (the box's own context menu) or switching to another window leaves the player typing in
    // the box, so it does not count.
    static bool LeavesTheBox(Qt::FocusReason reason) {
        switch (reason) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::MouseFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::OtherFocusReason:
                return true;
            default:
                return false;
        }
    }

signals:
    // Raised when the focus moves from this box to another control (see LeavesTheBox).
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (LeavesTheBox(event->reason())) emit LostFocus();
    }
};

}  // namespace surface
