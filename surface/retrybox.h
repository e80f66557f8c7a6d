// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A question with two answers, Retry and Quit, for something that could not be done.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace surface {

// Shows a modal warning box over `owner` with the title, the text, the details below it and the
// buttons Retry (the default) and Quit (also Esc and the window's close). True for Retry.
bool RetryBox(QWidget* owner, const QString& title, const QString& text, const QString& details);

// Replaces the box with a function, for tests and headless runs; an empty function restores the
// real box.
using RetryBoxProvider =
    std::function<bool(const QString& title, const QString& text, const QString& details)>;
void SetRetryBoxProvider(RetryBoxProvider provider);

}  // namespace surface
