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

private:
    QPushButton* m_cmdOK;
    surface::ListBox* m_list1;
};
