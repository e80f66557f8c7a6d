// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "ticktimer.h"

namespace surface {

TickTimer::TickTimer(QObject* parent) : QObject(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TickTimer::Fire);
}

void TickTimer::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

void TickTimer::Fire() {
    if (m_enabled) emit Timer();
}

}  // namespace surface

#include "moc_ticktimer.cpp"
