// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Plays a game record back on a game panel at its real speed, or faster.
#pragma once

#include "gamerecord.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <ostream>
#include <string>

class MainPart;

namespace scenario {
class PanelRunner;
}

namespace records {

// Runs the record's moves on the panel through the scenario runner, pausing at each `wait MS`
// for MS / Speed milliseconds. While it runs (from Start until Stop, the end of the moves
// included), the panel takes no mouse or key input of its own and the timer's own tick source
// is held back: the timer shows what the record's ticks make it. Stop gives the panel back as
// it is; its owner then builds a new field.
class GameReplay : public QObject {
    Q_OBJECT
public:
    GameReplay(MainPart& panel, GameRecord record, int Speed, QObject* parent = nullptr);
    ~GameReplay() override;

    // Builds the record's field and starts its moves.
    void Start();
    void Stop();
    bool Finished() const { return m_next >= m_record.Moves.size(); }
    int Speed() const { return m_speed; }

signals:
    // Every move has been played (the panel shows the game's end).
    void Done();
    // A move the panel refused; the replay has stopped.
    void Failed(long line, const QString& why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step();

    MainPart& m_panel;
    const QObject* m_grid;  // the panel's field
    GameRecord m_record;
    int m_speed = 1;
    size_t m_next = 0;
    bool m_running = false;
    bool m_stepping = false;   // a move is running (the hint's flash lets timers run inside it)
    bool m_injecting = false;  // the runner is sending a recorded key to the field
    int m_tickInterval = 0;
    QTimer m_timer;
    std::unique_ptr<std::ostream> m_quiet;
    std::unique_ptr<scenario::PanelRunner> m_runner;
};

}  // namespace records
