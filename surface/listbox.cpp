// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "listbox.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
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
            // The last column (a name) is cut short with an ellipsis where it would leave the list.
            const QString shown = i + 1 == columns.size()
                                      ? opt.fontMetrics.elidedText(columns[i], Qt::ElideRight, cell.width())
                                      : columns[i];
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        }
        painter->restore();
    }

    // As wide as the columns need, but never wider than the list: a long last column is elided.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        const int textWidth = m_list->LineWidth(text);
        size.setWidth(std::min(textWidth + option.fontMetrics.horizontalAdvance(QLatin1Char(' ')),
                               m_list->viewport()->width()));
        return size;
    }

private:
    ListBox* m_list;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new TabDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Lines never scroll sideways: a scroll bar would hide the last line.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::AddItem(const QString& line) {
    addItem(line);
    UpdateToolTip(item(count() - 1));
}

int ListBox::LineWidth(const QString& line) const {
    return ColumnStarts(line).back() + fontMetrics().horizontalAdvance(line.section(QLatin1Char('\t'), -1));
}

// The room for a line's text: the viewport less the item view's text margins on both sides.
int ListBox::TextRoom() const {
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return viewport()->width() - 2 * margin;
}

// A line whose last column is cut short shows that column whole in its tooltip. Its text, read by
// assistive tools, is always whole.
void ListBox::UpdateToolTip(QListWidgetItem* line) const {
    const QString text = line->text();
    line->setToolTip(LineWidth(text) > TextRoom() ? text.section(QLatin1Char('\t'), -1) : QString());
}

void ListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    for (int row = 0; row < count(); ++row) UpdateToolTip(item(row));
}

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

#include "moc_listbox.cpp"
