// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A list box whose lines are split at tab characters into columns at given tab stops.
#pragma once

#include <QListWidget>

#include <vector>

namespace surface {

// Lines keep the order they were added in. Tab stops are given in dialog units, where a
// horizontal dialog unit is a quarter of the average character width of the list's font. As in
// the platform's list box, a tab moves on to the first stop beyond the text before it; past the
// last stop (or with no stops set) it moves to the next multiple of 32 dialog units. The list
// never scrolls sideways: a last column (a name) too long for the list is shown cut short with an
// ellipsis, and whole in the line's tooltip.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void AddItem(const QString& line);
    // An empty list restores the default stops.
    void SetTabStops(const std::vector<int>& dialogUnits);
    const std::vector<int>& TabStops() const { return m_stops; }
    // Where each tab-separated column of a line starts, in pixels from the text's left edge.
    std::vector<int> ColumnStarts(const QString& line) const;
    // How wide a line's text is laid out at the tab stops, in pixels.
    int LineWidth(const QString& line) const;
    void Refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int TextRoom() const;
    void UpdateToolTip(QListWidgetItem* line) const;

    std::vector<int> m_stops;
};

}  // namespace surface
