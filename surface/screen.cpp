// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "screen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace surface {
namespace {

int32_t TwipsFromDpi(double dpi) {
    if (!(dpi > 0)) return 15;
    return static_cast<int32_t>(std::lround(1440.0 / dpi));
}

int g_pointer = kDefaultPointer;

}  // namespace

int32_t TwipsPerPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return TwipsFromDpi(screen ? screen->logicalDotsPerInchX() : 96.0);
}

int32_t TwipsPerPixelY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return TwipsFromDpi(screen ? screen->logicalDotsPerInchY() : 96.0);
}

int PixelsFromTwips(double twips, int32_t twipsPerPixel) {
    if (twipsPerPixel == 0) return 0;
    return static_cast<int>(std::floor(twips / twipsPerPixel + 0.5));
}

QRect PixelRectFromTwips(int left, int top, int width, int height) {
    const int32_t x = TwipsPerPixelX();
    const int32_t y = TwipsPerPixelY();
    return QRect(PixelsFromTwips(left, x), PixelsFromTwips(top, y), PixelsFromTwips(width, x),
                 PixelsFromTwips(height, y));
}

void SetMousePointer(int shape) {
    const bool busy = shape == kBusyPointer;
    const bool wasBusy = g_pointer == kBusyPointer;
    g_pointer = shape;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (busy && !wasBusy) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (!busy && wasBusy) QGuiApplication::restoreOverrideCursor();
}

int MousePointer() { return g_pointer; }

void Pause(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void ProcessPendingEvents(bool userInput) {
    QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

QPoint PlaceInside(const QRect& frame, const QRect& area) {
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        return std::max(std::min(start, areaStart + areaLength - length), areaStart);
    };
    return {axis(frame.x(), frame.width(), area.x(), area.width()),
            axis(frame.y(), frame.height(), area.y(), area.height())};
}

}  // namespace surface
