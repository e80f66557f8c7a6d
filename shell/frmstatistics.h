// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The statistics window: games played, won, streaks, times and the wins' 3BV per second and
// efficiency of one field size at a time.
#pragma once

#include "statisticsrules.h"

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// Made fresh for each showing. The owner hands it every field size with statistics (the current
// one among them), shows it modally, and on ResetRequested clears that size's figures and hands
// the cleared figures back with SetFigures. Choosing a size in the list shows its figures; Reset
// asks a Yes/No question first; OK and Esc close the window. Laid out by Qt's layouts in the
// platform's style, usable from the keyboard alone: the list takes the focus first, Tab moves on
// to Reset and OK, Alt+S, Alt+R and Alt+O reach them at once.
class frmStatistics : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        FieldSize Size;
        QString Caption;  // how the list names the size
        FieldStatistics Figures;
        QString BestTime;  // the time of the best entry of the size's best-times table
        QString BestName;  // and its name
    };

    // The figures, in the order shown.
    enum Row {
        Played,
        Won,
        WinRate,
        CurrentStreak,
        LongestWinningStreak,
        LongestLosingStreak,
        AverageTime,
        BestTime,
        BestThreeBVPerSecond,
        AverageEfficiency
    };
    static constexpr int kRowCount = AverageEfficiency + 1;

    explicit frmStatistics(QWidget* parent = nullptr);

    // Fills the list and shows the entry at `current`.
    void SetEntries(std::vector<Entry> entries, int current);
    // New figures for a size already in the list (after a reset).
    void SetFigures(const FieldSize& size, const FieldStatistics& figures);

    int CurrentEntry() const;
    QString Caption(Row row) const;
    QString Shown(Row row) const;

    QListWidget* lstSizes() const { return m_lstSizes; }
    QPushButton* cmdReset() const { return m_cmdReset; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QLabel* lblValue(Row row) const { return m_values[row]; }

    // The texts of the figures.
    static QString StreakText(int32_t CurrentStreak);
    static QString SecondsText(int32_t seconds);
    // "45 seconds, Ann"; a time that is not a number as it stands; the time alone without a name.
    static QString BestTimeText(const QString& time, const QString& name);

signals:
    // The player confirmed Reset for this size.
    void ResetRequested(const FieldSize& size);

private:
    // The texts of an entry's figures, its best time's name cut short or whole.
    std::array<QString, kRowCount> Texts(const Entry& entry, bool elideName) const;
    QString ShownName(const QString& name) const;
    static QString RowKey(const Entry& entry, Row row);
    void FitValueColumn();
    void ShowEntry(int index);
    void cmdReset_Click();

    std::vector<Entry> m_entries;
    QListWidget* m_lstSizes;
    QPushButton* m_cmdReset;
    QPushButton* m_cmdOK;
    std::array<QLabel*, kRowCount> m_captions{};
    std::array<QLabel*, kRowCount> m_values{};
};
