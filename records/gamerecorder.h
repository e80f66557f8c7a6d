// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Records every game played on a game panel as a scenario the scenario runner replays.
#pragma once

#include "gamerecord.h"

#include <QElapsedTimer>
#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MainPart;

namespace records {

// Listens to the panel's field, timer and events: every tile press and release with its button
// and shift state, every key the field receives, the timer's ticks, and the hints its owner
// reports, each with a `wait MS` line before it for the milliseconds since the move before (the
// moves before the first press of a game follow each other without one). A game begins at the
// first press on a new field and ends won, lost, or abandoned (a new field, or Close); at its
// end the recorder emits Recorded with the whole record: the description, the field line with
// the bombs as the board holds them then, and the moves. A new field its owner did not
// announce comes from the face, and ends the record with a `face` line.
//
// The recorder keeps no file; its owner writes what it is handed. It never throws into the
// panel's signals: a record that cannot be made is dropped.
class GameRecorder : public QObject {
    Q_OBJECT
public:
    explicit GameRecorder(MainPart& panel, QObject* parent = nullptr);

    // Whether the current field is a logic field, asked when a game ends (false until set).
    void setLogicField(std::function<bool()> isLogic) { m_isLogic = std::move(isLogic); }
    // Off, nothing is recorded and the game in progress, if any, is dropped; on again, the next
    // new field starts afresh.
    void setRecording(bool New_Recording);
    bool Recording() const { return m_recording; }

    // The owner's hint, reported before the panel runs it.
    void Hint(int16_t DoHint);
    // The owner is about to build a new field (New, a level, Custom): the game in progress is
    // abandoned without a `face` line.
    void AnnounceNewField() { m_announced = true; }
    // The window closes: a game in progress is abandoned.
    void Close();

signals:
    void Recorded(const std::string& record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Line(const std::string& text);
    void KeyLine(const QEvent& event);
    void ReleaseHeldKeys();
    void TakeLayout();
    void Finish(RecordResult result);
    void NewField();
    void GridEvent(int32_t GridEvents);

    MainPart& m_panel;
    // The field whose keys are watched, kept apart from the panel: its events reach the filter
    // also while the panel is being destroyed, when the panel is no longer a MainPart to ask.
    const QObject* m_grid = nullptr;
    std::function<bool()> m_isLogic;
    bool m_recording = true;
    bool m_on = false;    // a game has begun on this field
    bool m_over = false;  // it ended: nothing more is recorded until the next field
    bool m_announced = false;
    bool m_layoutFixed = false;  // a tile has been uncovered: the layout can no longer change
    std::string m_moves;
    QElapsedTimer m_clock;
    int64_t m_lastMs = 0;
    int32_t m_timer = 0;  // the timer as last seen
    RecordHeader m_layout;
    std::vector<std::string> m_heldKeys;  // keys whose press was recorded and not yet their release
};

}  // namespace records
