// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "textbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace surface {

namespace {

// Set on a line edit given QuietSelectionOnEntry while its selection is the one it was entered with.
const char* const kSelectedOnEntry = "fusefieldSelectedOnEntry";

bool WholeTextSelected(const QLineEdit& edit) {
    return edit.hasSelectedText() && edit.selectedText() == edit.text();
}

// Marks the selection a line edit holds as it takes the focus (its owner selected the text
// before); the mark goes with the next change of the selection or the cursor.
class EntrySelectionWatcher : public QObject {
public:
    explicit EntrySelectionWatcher(QLineEdit* edit) : QObject(edit), m_edit(edit) {
        const auto moved = [edit] { edit->setProperty(kSelectedOnEntry, false); };
        connect(edit, &QLineEdit::selectionChanged, this, moved);
        connect(edit, &QLineEdit::cursorPositionChanged, this, moved);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_edit && event->type() == QEvent::FocusIn)
            m_edit->setProperty(kSelectedOnEntry, WholeTextSelected(*m_edit));
        return false;
    }

private:
    QLineEdit* m_edit;
};

// Holds news on a control's accessible description while the control has the focus, and gives
// the control its own description back as it loses the focus.
class FocusNews : public QObject {
public:
    FocusNews(QWidget* control, const QString& text)
        : QObject(control), m_control(control), m_own(control->accessibleDescription()) {
        control->installEventFilter(this);
        Say(text);
    }
    void Say(const QString& text) { m_control->setAccessibleDescription(text); }
    bool Done() const { return m_done; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_control && event->type() == QEvent::FocusOut && !m_done) {
            m_done = true;
            m_control->removeEventFilter(this);
            m_control->setAccessibleDescription(m_own);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_control;
    QString m_own;
    bool m_done = false;
};

// The box for screen readers. Qt 6.4's own interface for a line edit answers every question
// about text attributes with an empty run (from the offset to itself); Orca, which splits a line
// by the language of its runs, then reads the line without its last character ("1" for "10",
// nothing for "8"). Asking it for the word at the end of the text never returns (Qt spins), which
// a screen reader does when the player moves by words to the end. Here the whole text is one run
// and every reading is bounded.
//
// It serves every line edit of the program that shows its text as typed (the name box's too);
// only a TextBox keeps the selection made on entry to itself (see selectionCount).
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) return Box()->text();
        return QAccessibleWidget::text(which);
    }
    void setText(QAccessible::Text which, const QString& text) override {
        if (which != QAccessible::Value) return QAccessibleWidget::setText(which, text);
        if (!Box()->isReadOnly()) Box()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.readOnly = Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || selectionCount() == 0) return;
        *startOffset = Box()->selectionStart();
        *endOffset = Box()->selectionEnd();
    }
    // Only the box with the keyboard focus tells a selection: Orca reads a selection change at
    // once, even of a box it has not come to yet (the name box's text, selected before the box has
    // the focus, was read before the box's window).
    int selectionCount() const override {
        const auto* own = qobject_cast<const TextBox*>(Box());
        const bool entry = own ? own->SelectedOnEntry() : Box()->property(kSelectedOnEntry).toBool();
        if (!Box()->hasFocus() || entry) return 0;
        return Box()->hasSelectedText() ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        const int start = Clamped(startOffset);
        Box()->setSelection(start, Clamped(endOffset) - start);
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(Clamped(position)); }
    QString text(int startOffset, int endOffset) const override {
        const int start = Clamped(startOffset);
        return Box()->text().mid(start, std::max(0, Clamped(endOffset) - start));
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Box()->setCursorPosition(Clamped(endIndex));
        Box()->setCursorPosition(Clamped(startIndex));
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (offset <= 0 || offset > characterCount()) return Nothing(offset, startOffset, endOffset);
        return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (offset < 0 || offset >= characterCount()) return Nothing(offset, startOffset, endOffset);
        return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (offset == -2) offset = cursorPosition();  // the cursor, in Qt's convention
        if (offset < 0 || offset > characterCount()) return Nothing(offset, startOffset, endOffset);
        // At the end, the last character or word is the one the offset follows.
        if (offset == characterCount() && offset > 0 && type != QAccessible::LineBoundary &&
            type != QAccessible::ParagraphBoundary && type != QAccessible::NoBoundary)
            --offset;
        if (characterCount() == 0) return Nothing(offset, startOffset, endOffset);
        return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
        Box()->del();
    }
    void insertText(int offset, const QString& text) override {
        Box()->setCursorPosition(Clamped(offset));
        Box()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        setSelection(0, startOffset, endOffset);
        Box()->insert(text);
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    static QString Nothing(int offset, int* startOffset, int* endOffset) {
        *startOffset = *endOffset = std::max(offset, 0);
        return QString();
    }
};

// Measured from the cursor, which Qt places with the box's margins, alignment and scrolling.
QRect TextBoxAccessible::characterRect(int offset) const {
    const QString text = Box()->text();
    if (offset < 0 || offset >= text.size()) return QRect();
    const QFontMetrics metrics(Box()->font());
    const QRect cursor = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(Box()->cursorPosition()));
    const QRect local(x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)), cursor.height());
    return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
}

// Line edits that hide their text (passwords) keep Qt's own interface, which reads no text.
QAccessibleInterface* TextBoxFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("surface::TextBox") && className != QLatin1String("QLineEdit"))
        return nullptr;
    auto* box = qobject_cast<QLineEdit*>(object);
    if (!box || box->echoMode() != QLineEdit::Normal) return nullptr;
    return new TextBoxAccessible(box);
}

}  // namespace

// Qt reads a focused control's description at the focus news it sends after the focus has moved,
// that is after a LostFocus handler has run: the news is part of that reading, and said once
// (a description change of a control Orca has not come to yet is not spoken).
void SayWithFocus(const QString& text) {
    QWidget* control = QApplication::focusWidget();
    if (control == nullptr) return;
    for (QObject* child : control->children()) {
        auto* news = dynamic_cast<FocusNews*>(child);  // a plain QObject: qobject_cast cannot tell it
        if (news != nullptr && !news->Done()) {
            news->Say(text);  // the latest news replaces news not yet taken away
            return;
        }
    }
    new FocusNews(control, text);  // owned by the control, gone once the focus is
}

void QuietSelectionOnEntry(QLineEdit* edit) { edit->installEventFilter(new EntrySelectionWatcher(edit)); }

void InstallTextAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(TextBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TextBox::TextBox(QWidget* parent) : TextBox(QString(), parent) {}

TextBox::TextBox(const QString& contents, QWidget* parent) : QLineEdit(contents, parent) {
    InstallTextAccessibility();
    const auto selectionMoved = [this] { m_selectedOnEntry = false; };
    connect(this, &QLineEdit::selectionChanged, this, selectionMoved);
    connect(this, &QLineEdit::cursorPositionChanged, this, selectionMoved);
}

// Qt selects the whole text as the player tabs into the box; that selection is set apart here,
// after Qt has made it.
void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_selectedOnEntry = WholeTextSelected(*this);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (LeavesTheBox(event->reason())) emit LostFocus();
}

}  // namespace surface

#include "moc_textbox.cpp"
