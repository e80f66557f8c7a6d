// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "inputbox.h"

#include "textbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QStyleHints>

namespace surface {
namespace {
InputBoxProvider& InputProvider() {
    static InputBoxProvider provider;
    return provider;
}

// The box opens where the pointer is busy: a game won by the first press of a double-click would
// have the second press the box's button before the player has seen the box. For the system's
// double-click interval after the box appears, pointer presses on it (and their releases) are
// swallowed; the keyboard is not held back.
class FreshWindowPressGuard : public QObject {
public:
    explicit FreshWindowPressGuard(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~FreshWindowPressGuard() override { qApp->removeEventFilter(this); }
    FreshWindowPressGuard(const FreshWindowPressGuard&) = delete;
    FreshWindowPressGuard& operator=(const FreshWindowPressGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show) m_shown.start();
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                break;
            default:
                return false;
        }
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_window) return false;
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        if (!m_shown.isValid() || m_shown.elapsed() < interval) {
            m_swallowing = true;
            return true;
        }
        // The release of a press swallowed goes the same way, whenever it comes.
        if (event->type() == QEvent::MouseButtonRelease && m_swallowing) {
            m_swallowing = false;
            return true;
        }
        m_swallowing = false;
        return false;
    }

private:
    QWidget* m_window;
    QElapsedTimer m_shown;
    bool m_swallowing = false;
};
}  // namespace

void SetInputBoxProvider(InputBoxProvider provider) { InputProvider() = std::move(provider); }

QString InputBox(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultText,
                 const QString& description) {
    if (InputProvider()) return InputProvider()(prompt, title, defaultText);
    InstallTextAccessibility();  // the name reads whole
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // Orca reads the name as the box takes the focus, after the window and the prompt: the name
    // selected before that is not read on its own ahead of them.
    if (auto* edit = dialog.findChild<QLineEdit*>()) QuietSelectionOnEntry(edit);
    // Orca reads a dialog's description as the dialog opens, before its prompt and text field.
    if (!description.isEmpty()) dialog.setAccessibleDescription(description);
    dialog.setWindowModality(Qt::WindowModal);
    const FreshWindowPressGuard guard(&dialog);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

}  // namespace surface
