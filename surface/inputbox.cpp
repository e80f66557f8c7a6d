// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "inputbox.h"

#include <QInputDialog>
#include <QLineEdit>

namespace surface {
namespace {
InputBoxProvider& Provider() {
    static InputBoxProvider provider;
    return provider;
}
}  // namespace

void SetInputBoxProvider(InputBoxProvider provider) { Provider() = std::move(provider); }

QString InputBox(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultText) {
    if (Provider()) return Provider()(prompt, title, defaultText);
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

}  // namespace surface
