// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A tick source with an interval and an enabled flag.
#pragma once

#include <QObject>
#include <QTimer>

namespace surface {

// Ticks every Interval milliseconds while enabled. Fire delivers one tick at once, but only
// while the timer is enabled, as a real tick would (tests and the scenario runner use it).
class TickTimer : public QObject {
    Q_OBJECT
public:
    explicit TickTimer(QObject* parent = nullptr);

    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    int Interval() const { return m_timer.interval(); }
    void setEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }
    void Fire();

signals:
    void Timer();

private:
    QTimer m_timer;
    bool m_enabled = false;
};

}  // namespace surface
