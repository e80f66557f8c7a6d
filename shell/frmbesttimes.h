// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The best-times window: the table of one field size in three tab-aligned columns.
#pragma once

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
    QPushButton* cmdOK() const { return m_cmdOK; }

    // Rank, time and name start at these stops, in dialog units.
    static constexpr int kTabStops[] = {0, 21, 60};

    // Where each tab-separated column of a line starts, in pixels from the text's left edge: a tab
    // moves on to the first stop beyond the text before it, so the rank starts at the left edge,
    // the time at stop 21 and the name at stop 60.
    std::vector<int> ColumnStarts(const QString& line) const;

private:
    QPushButton* m_cmdOK;
    surface::ListBox* m_list1;
};
