// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "retrybox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace surface {
namespace {
RetryBoxProvider& RetryProvider() {
    static RetryBoxProvider provider;
    return provider;
}
}  // namespace

void SetRetryBoxProvider(RetryBoxProvider provider) { RetryProvider() = std::move(provider); }

bool RetryBox(QWidget* owner, const QString& title, const QString& text, const QString& details) {
    if (RetryProvider()) return RetryProvider()(title, text, details);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("RetryBox"));
    box.setInformativeText(details);
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    retry->setText(QCoreApplication::translate("RetryBox", "&Retry"));
    QPushButton* quit =
        box.addButton(QCoreApplication::translate("RetryBox", "&Quit"), QMessageBox::RejectRole);
    quit->setObjectName(QStringLiteral("cmdQuit"));
    box.setDefaultButton(retry);
    box.setEscapeButton(quit);
    box.exec();
    return box.clickedButton() == retry;
}

}  // namespace surface
