// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "gamerecorder.h"

#include "cgrid.h"
#include "checked.h"
#include "counter.h"
#include "grid.h"
#include "mainpart.h"
#include "ticktimer.h"
#include "tilerules.h"
#include "toppart.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <exception>

namespace records {

GameRecorder::GameRecorder(MainPart& panel, QObject* parent) : QObject(parent), m_panel(panel) {
    Grid* grid = panel.Grid1();
    connect(grid, &Grid::TileReport, this,
            [this](int32_t TileID, int16_t Button, int16_t Shift, bool Released) {
                Line(std::string(Released ? "up " : "down ") + std::to_string(TileID) + ' ' +
                     std::to_string(Button) + ' ' + std::to_string(Shift));
            });
    // A release that uncovered the first tile has fixed the layout (a logic field makes it then).
    connect(grid, &Grid::MouseUp, this, [this] {
        if (!m_on || m_layoutFixed) return;
        const cGrid& board = m_panel.Grid1()->Board();
        if (std::any_of(board.begin(), board.end(),
                        [](const cCell& cell) { return fuse::IsSet(cell.Exposed()); })) {
            TakeLayout();
            m_layoutFixed = true;
        }
    });
    // A logic field is laid out at its first uncovering press: its layout is the one to record.
    connect(grid, &Grid::FieldLaidOut, this, [this] {
        TakeLayout();
        m_layoutFixed = true;
    });
    connect(panel.TopPart1()->cntTimer()->Timer1(), &surface::TickTimer::Timer, this, [this] {
        if (!m_on || m_over || !m_recording) return;
        m_timer = m_panel.TimerValue();
        Line("tick 1");
    });
    connect(&panel, &MainPart::MouseDown, this, [this] {
        if (m_on || m_over || !m_recording) return;
        m_on = true;
        m_clock.start();
        m_lastMs = 0;
        TakeLayout();
    });
    connect(&panel, &MainPart::GridEvent, this,
            [this](int32_t, int32_t GridEvents) { GridEvent(GridEvents); });
    m_grid = grid;
    grid->installEventFilter(this);
    NewField();
}

void GameRecorder::setRecording(bool New_Recording) {
    m_recording = New_Recording;
    NewField();
}

void GameRecorder::NewField() {
    m_on = false;
    m_over = false;
    m_announced = false;
    m_layoutFixed = false;
    m_moves.clear();
    m_heldKeys.clear();
    m_timer = 0;
}

void GameRecorder::Line(const std::string& text) {
    if (!m_recording || m_over) return;
    if (m_on) {
        const int64_t now = m_clock.elapsed();
        if (now > m_lastMs) m_moves += "wait " + std::to_string(now - m_lastMs) + '\n';
        m_lastMs = std::max(now, m_lastMs);
    }
    m_moves += text;
    m_moves += '\n';
}

void GameRecorder::Hint(int16_t DoHint) {
    if (!m_recording || m_over) return;
    Line(DoHint != 0 ? "hint 1" : "hint 0");
    m_timer = fuse::Saturate16(static_cast<long long>(m_panel.TimerValue()) + 1);
}

void GameRecorder::Close() {
    if (m_on && !m_over) Finish(RecordResult::Abandoned);
    m_over = true;
}

// The bombs as the board holds them now, and the field's size.
void GameRecorder::TakeLayout() {
    const cGrid& board = m_panel.Grid1()->Board();
    m_layout.Rows = board.Rows();
    m_layout.Cols = board.Cols();
    m_layout.BombIds.clear();
    for (const cCell& cell : board)
        if (fuse::IsSet(cell.Bomb())) m_layout.BombIds.push_back(cell.ID());
    std::sort(m_layout.BombIds.begin(), m_layout.BombIds.end());
}

void GameRecorder::GridEvent(int32_t GridEvents) {
    namespace code = playfield::code;
    if (!m_recording) return;
    if (GridEvents == code::kNewField) {
        if (m_on && !m_over) {
            if (!m_announced) Line("face");
            Finish(RecordResult::Abandoned);
        }
        NewField();
        return;
    }
    if (GridEvents != code::kLost && GridEvents != code::kSolved) return;
    if (m_on && !m_over) {
        TakeLayout();
        m_timer = m_panel.TimerValue();
        Finish(GridEvents == code::kSolved ? RecordResult::Won : RecordResult::Lost);
    }
    m_over = true;
}

void GameRecorder::Finish(RecordResult result) {
    m_layout.Result = result;
    m_layout.TimerSeconds = m_timer;
    try {
        m_layout.Logic = m_isLogic && m_isLogic();
        const std::string record = HeaderText(m_layout) + m_moves;
        m_over = true;
        emit Recorded(record);
    } catch (const std::exception&) {
        m_over = true;  // a record that cannot be made is dropped; the game goes on
    }
}

// The keys the field receives, before it acts on them, spelt as the scenario runner reads them.
bool GameRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && m_recording && !m_over) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) KeyLine(*event);
        // The field lets go of its held keys when it loses the focus, as their releases would.
        if (event->type() == QEvent::FocusOut) ReleaseHeldKeys();
    }
    return QObject::eventFilter(watched, event);
}

void GameRecorder::KeyLine(const QEvent& event) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    const int code = key.key();
    if (key.isAutoRepeat() || code == Qt::Key_unknown || code == 0 || code == Qt::Key_Shift ||
        code == Qt::Key_Control || code == Qt::Key_Alt || code == Qt::Key_Meta || code == Qt::Key_AltGr ||
        code == Qt::Key_Escape)  // Esc minimises the window and does nothing on the field
        return;
    const Qt::KeyboardModifiers kept =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString name =
        QKeySequence(QKeyCombination(kept, static_cast<Qt::Key>(code))).toString(QKeySequence::PortableText);
    const QString bare =
        QKeySequence(QKeyCombination(static_cast<Qt::Key>(code))).toString(QKeySequence::PortableText);
    // A name the runner could not read back, or one that is not one word, is no key of the field.
    if (name.isEmpty() || name.contains(QLatin1Char(' ')) ||
        QKeySequence::fromString(name, QKeySequence::PortableText).count() != 1)
        return;
    const bool press = event.type() == QEvent::KeyPress;
    Line("key " + name.toStdString() + (press ? " down" : " up"));
    const std::string held = bare.toStdString();
    std::erase(m_heldKeys, held);
    if (press) m_heldKeys.push_back(held);
}

void GameRecorder::ReleaseHeldKeys() {
    std::vector<std::string> held;
    held.swap(m_heldKeys);
    for (const std::string& key : held) Line("key " + key + " up");
}

}  // namespace records

#include "moc_gamerecorder.cpp"
