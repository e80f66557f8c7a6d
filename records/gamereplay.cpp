// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "gamereplay.h"

#include "counter.h"
#include "grid.h"
#include "mainpart.h"
#include "panelrunner.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QEvent>
#include <QKeyEvent>

#include <limits>
#include <streambuf>

namespace records {

namespace {

// Swallows what the runner prints: the replay shows its moves on the panel.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

class QuietStream : public std::ostream {
public:
    QuietStream() : std::ostream(&m_buffer) {}

private:
    NullBuffer m_buffer;
};

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
    }
}

}  // namespace

GameReplay::GameReplay(MainPart& panel, GameRecord record, int Speed, QObject* parent)
    : QObject(parent),
      m_panel(panel),
      m_grid(panel.Grid1()),
      m_record(std::move(record)),
      m_speed(Speed < 1 ? 1 : Speed),
      m_quiet(std::make_unique<QuietStream>()) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &GameReplay::Step);
}

GameReplay::~GameReplay() { Stop(); }

void GameReplay::Start() {
    if (m_running) return;
    m_running = true;
    surface::TickTimer* ticks = m_panel.TopPart1()->cntTimer()->Timer1();
    m_tickInterval = ticks->Interval();
    ticks->setInterval(std::numeric_limits<int>::max());  // only the record's ticks count
    for (QObject* part : {static_cast<QObject*>(&m_panel), static_cast<QObject*>(m_panel.Grid1()),
                          static_cast<QObject*>(m_panel.TopPart1())})
        part->installEventFilter(this);
    m_runner = std::make_unique<scenario::PanelRunner>(m_panel, *m_quiet);
    scenario::Command field{"field", {m_record.Rows, m_record.Cols}, {}, {}};
    for (int16_t id : m_record.BombIds) field.args.push_back(id);
    const std::string error = m_runner->RunCommand(field);
    m_next = 0;
    if (!error.empty()) {
        Stop();
        emit Failed(0, QString::fromStdString(error));
        return;
    }
    m_timer.start(0);
}

void GameReplay::Stop() {
    if (!m_running) return;
    m_running = false;
    m_timer.stop();
    for (QObject* part : {static_cast<QObject*>(&m_panel), static_cast<QObject*>(m_panel.Grid1()),
                          static_cast<QObject*>(m_panel.TopPart1())})
        part->removeEventFilter(this);
    m_panel.TopPart1()->cntTimer()->Timer1()->setInterval(m_tickInterval);
    m_panel.Grid1()->setFixedBombs(std::nullopt);
}

// Plays the moves up to the next pause, then waits it out.
void GameReplay::Step() {
    if (!m_running) return;
    if (m_stepping) {  // a timer run from inside a move (the hint's flash): come back after it
        m_timer.start(10);
        return;
    }
    m_stepping = true;
    while (m_running && m_next < m_record.Moves.size()) {
        const RecordMove& move = m_record.Moves[m_next++];
        if (move.command.name == "wait") {
            const int64_t ms = move.command.args[0] / m_speed;
            if (ms > 0) {
                m_timer.start(static_cast<int>(ms));
                m_stepping = false;
                return;
            }
            continue;
        }
        m_injecting = move.command.name == "key";
        const std::string error = m_runner->RunCommand(move.command);
        m_injecting = false;
        if (!error.empty()) {
            m_stepping = false;
            Stop();
            emit Failed(move.line, QString::fromStdString(error));
            return;
        }
    }
    m_stepping = false;
    if (m_running) emit Done();
}

// The player's own presses and keys do not reach the panel while the record plays; Esc goes on
// to the window, which ends the replay.
bool GameReplay::eventFilter(QObject* watched, QEvent* event) {
    if (!m_running || !IsInput(event->type())) return QObject::eventFilter(watched, event);
    if (m_injecting && watched == m_grid) return false;
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !m_injecting) return false;
    return true;
}

}  // namespace records

#include "moc_gamereplay.cpp"
