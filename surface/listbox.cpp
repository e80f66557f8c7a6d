// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "listbox.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace surface {
namespace {

constexpr int kDefaultStopDialogUnits = 32;

int DialogUnitsToPixels(int units, const QFontMetrics& metrics) {
    return (units * metrics.averageCharWidth() + 2) / 4;
}

// Paints each line as columns at the list's tab stops.
class TabDelegate : public QStyledItemDelegate {
public:
    explicit TabDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyle* style = opt.widget->style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        painter->save();
        painter->setFont(opt.font);
        const QPalette::ColorRole role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->setPen(opt.palette.color(QPalette::Normal, role));
        const QStringList columns = text.split(QLatin1Char('\t'));
        const std::vector<int> starts = m_list->ColumnStarts(text);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QRect cell = textRect;
            cell.setLeft(textRect.left() + starts[static_cast<size_t>(i)]);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, columns[i]);
        }
        painter->restore();
    }

    // As wide as the columns need, so the list scrolls sideways only for lines that overflow it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        const std::vector<int> starts = m_list->ColumnStarts(text);
        const int textWidth =
            starts.back() + option.fontMetrics.horizontalAdvance(text.section(QLatin1Char('\t'), -1));
        size.setWidth(textWidth + option.fontMetrics.horizontalAdvance(QLatin1Char(' ')));
        return size;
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

std::vector<int> ListBox::ColumnStarts(const QString& line) const {
    const QFontMetrics metrics = fontMetrics();
    std::vector<int> stops;
    for (int units : m_stops) stops.push_back(DialogUnitsToPixels(units, metrics));
    const int step = DialogUnitsToPixels(kDefaultStopDialogUnits, metrics);
    std::vector<int> starts;
    int end = 0;
    for (const QString& column : line.split(QLatin1Char('\t'))) {
        int start = 0;
        if (!starts.empty()) {
            auto stop = std::find_if(stops.begin(), stops.end(), [end](int x) { return x > end; });
            start = stop != stops.end() ? *stop : (step > 0 ? (end / step + 1) * step : end);
        }
        starts.push_back(start);
        end = start + metrics.horizontalAdvance(column);
    }
    return starts;
}

void ListBox::Refresh() { viewport()->update(); }

}  // namespace surface
