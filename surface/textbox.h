// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A one-line text box that reports when it loses the keyboard focus.
#pragma once

#include <QFocusEvent>
#include <QLineEdit>

namespace surface {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        emit LostFocus();
    }
};

}  // namespace surface
