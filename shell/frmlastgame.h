// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The Last Game window: the figures of the last finished game, and its replay.
#pragma once

#include "gamerecord.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

// Made fresh for each showing. It shows the size, result, time, 3BV, 3BV per second, presses and
// efficiency of one record, and offers Replay (at 1x, 2x or 4x), Save... and Open... (a record
// file replayed at once; one that does not parse or fit its field is refused with a message that
// names its line, and the window stays as it was). Replay and a good Open close the window with
// a chosen record, which the owner then plays.
class frmLastGame : public QDialog {
    Q_OBJECT
public:
    explicit frmLastGame(QWidget* parent = nullptr);

    // The record to show; an empty or unreadable text shows that there is none.
    void SetRecord(const std::string& text);
    // The record the player chose to replay, once the window has closed, and at which speed.
    std::optional<records::GameRecord> ChosenRecord() const { return m_chosen; }
    int Speed() const;

    // What Open... and Save... do once the file dialog has given a path: the error shown (empty
    // when it worked).
    QString OpenFile(const QString& path);
    QString SaveFile(const QString& path);

    QPushButton* cmdReplay() const { return m_cmdReplay; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdOpen() const { return m_cmdOpen; }
    QComboBox* cboSpeed() const { return m_cboSpeed; }
    // The value shown in row `row` (size, result, time, 3BV, 3BV/s, presses, efficiency).
    QString Value(int row) const;

    static constexpr int kRowCount = 7;

private:
    void ShowFigures();
    void cmdReplay_Click();
    void cmdSave_Click();
    void cmdOpen_Click();

    std::optional<records::GameRecord> m_record;
    std::string m_text;
    std::optional<records::GameRecord> m_chosen;
    std::array<QLabel*, kRowCount> m_values{};
    QComboBox* m_cboSpeed = nullptr;
    QPushButton* m_cmdReplay = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdOpen = nullptr;
};
