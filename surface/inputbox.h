// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The input box: a prompt, a title and a default text; returns the text entered.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace surface {

// Shows a modal input box over `owner` and returns the entered text, or an empty text when the
// player cancels.
// Description, when given, is what a screen reader says of the box as it opens, before the
// prompt ("You won in 52 seconds"); it is not shown.
QString InputBox(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultText,
                 const QString& description = QString());

// Replaces the box with a function, for tests and headless runs; an empty function restores the
// real box.
using InputBoxProvider =
    std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)>;
void SetInputBoxProvider(InputBoxProvider provider);

}  // namespace surface
