#include "listbox.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace surface {
namespace {

constexpr int kDefaultStopDialogUnits = 32;

class TabDelegate : public QStyledItemDelegate {
public:
    explicit TabDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        const QRect textRect =
            opt.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        painter->save();
        painter->setFont(opt.font);
        const QPalette::ColorRole role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->setPen(opt.palette.color(QPalette::Normal, role));
        const QStringList columns = text.split(QLatin1Char('\t'));
        for (int i = 0; i < columns.size(); ++i) {
            QRect cell = textRect;
            cell.setLeft(textRect.left() + m_list->ColumnX(i));
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, columns[i]);
        }
        painter->restore();
    }

private:
    ListBox* m_list;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new TabDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::AddItem(const QString& line) { addItem(line); }

void ListBox::SetTabStops(const std::vector<int>& dialogUnits) { m_stops = dialogUnits; }

int ListBox::ColumnX(int column) const {
    if (column <= 0) return 0;
    const int average = fontMetrics().averageCharWidth();
    auto pixels = [average](int units) { return (units * average + 2) / 4; };
    if (column <= static_cast<int>(m_stops.size())) return pixels(m_stops[static_cast<size_t>(column - 1)]);
    const int last = m_stops.empty() ? 0 : m_stops.back();
    const int beyond = column - static_cast<int>(m_stops.size());
    const int next = (last / kDefaultStopDialogUnits + beyond) * kDefaultStopDialogUnits;
    return pixels(next);
}

void ListBox::Refresh() { viewport()->update(); }

}  // namespace surface
