// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A one-line text box that reports when the player leaves it for another control.
#pragma once

#include <QFocusEvent>
#include <QLineEdit>

namespace surface {

// For screen readers the box is an editable text named by its label (the label's buddy), whose
// text reads whole (see textbox.cpp for what Qt's own interface gets wrong), and entering it says
// its label before its text: the whole text Qt selects when the player tabs into the box is not
// told as a selection change of its own (Orca would read it before the label, and "unselected"
// as the player leaves). A selection the player makes is told as usual.
// Gives every line edit made from now on the reading a TextBox has (it never needs calling for a
// TextBox, which calls it itself).
void InstallTextAccessibility();

// A line edit whose owner selects its text before it takes the focus keeps that selection from
// screen readers, as a TextBox does its selection on entry.
void QuietSelectionOnEntry(QLineEdit* edit);

// Says TEXT (a tr() text the player hears) to a screen reader once, with the control that has the
// keyboard focus now, as the reader reads that control: for a box's LostFocus, raised as the focus
// moves on, when the box was corrected and the player would not hear it otherwise. The text is the
// control's accessible description until the control loses the focus, so Orca reads it after the
// control's name and value as the control takes the focus ("Columns: text. 8. Rows set to 24.");
// then the control's own description comes back. Nothing without a focused control.
void SayWithFocus(const QString& text);

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    explicit TextBox(const QString& contents, QWidget* parent = nullptr);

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

    // True while the only selection is the one made by entering the box; it ends with the next
    // change of the selection or the cursor.
    bool SelectedOnEntry() const { return m_selectedOnEntry; }

signals:
    // Raised when the focus moves from this box to another control (see LeavesTheBox).
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_selectedOnEntry = false;
};

}  // namespace surface
