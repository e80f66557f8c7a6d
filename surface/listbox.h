// A list box whose lines are split at tab characters into columns at given tab stops.
#pragma once

#include <QListWidget>

#include <vector>

namespace surface {

// Lines keep the order they were added in. Tab stops are given in dialog units, where a
// horizontal dialog unit is a quarter of the average character width of the list's font; with
// no stops set, a tab advances to the next multiple of 32 dialog units.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void AddItem(const QString& line);
    // Count 0 (an empty list) restores the default stops.
    void SetTabStops(const std::vector<int>& dialogUnits);
    const std::vector<int>& TabStops() const { return m_stops; }
    // The x position in pixels, from the text's left edge, at which column `column` starts
    // (column 0 is the text before the first tab).
    int ColumnX(int column) const;
    void Refresh();

private:
    std::vector<int> m_stops;
};

}  // namespace surface
