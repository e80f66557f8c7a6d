// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The best-times window: the table of one field size in three tab-aligned columns.
#pragma once

#include "besttimes.h"
#include "fieldsize.h"

#include <QDialog>

#include <vector>

class QPushButton;

namespace surface {
class ListBox;
}

// Made fresh for each showing: the owner adds the lines to List1, shows the window modally and
// discards it once OK (or the window's own close, or Esc) has closed it.
class frmBestTimes : public QDialog {
    Q_OBJECT
public:
    explicit frmBestTimes(QWidget* parent = nullptr);

    surface::ListBox* List1() const { return m_list1; }
    // Adds a line of the table, shown as "1.", tab, time, tab, name; a screen reader reads it as
    // SpokenLine gives it.
    void AddLine(const BestTimes::Line& line);
    // Names the field size the table belongs to, for a screen reader (the window's description
    // and the list's name).
    void SetFieldSize(const FieldSize& size);
    // "1. Robin, 52 seconds" for rank 1, time 52 and Robin; a time that is not a number as it
    // stands.
    static QString SpokenLine(const BestTimes::Line& line);
    // Makes the line of rank Rank the list's current line (the one a screen reader reads first as
    // the player tabs to the list); the focus stays where it is. Nothing for a rank no line has.
    void SetCurrentRank(qsizetype Rank);
    QPushButton* cmdOK() const { return m_cmdOK; }

    // Rank, time and name start at these stops, in dialog units.
    static constexpr int kTabStops[] = {0, 21, 60};

private:
    QPushButton* m_cmdOK;
    surface::ListBox* m_list1;
};
