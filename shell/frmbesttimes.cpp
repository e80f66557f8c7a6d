#include "frmbesttimes.h"

#include "listbox.h"
#include "screen.h"

#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <iterator>

namespace {

QRect Twips(int left, int top, int width, int height) {
    const int32_t x = surface::TwipsPerPixelX();
    const int32_t y = surface::TwipsPerPixelY();
    return QRect(surface::PixelsFromTwips(left, x), surface::PixelsFromTwips(top, y),
                 surface::PixelsFromTwips(width, x), surface::PixelsFromTwips(height, y));
}

// Beyond the last stop a tab moves to the next multiple of this many dialog units.
constexpr int kDefaultStopDialogUnits = 32;

int DialogUnitsToPixels(int units, const QFontMetrics& metrics) {
    return (units * metrics.averageCharWidth() + 2) / 4;
}

// Paints each line of List1 as columns at the window's tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(const frmBestTimes* window, QObject* parent)
        : QStyledItemDelegate(parent), m_window(window) {}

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
        const std::vector<int> starts = m_window->ColumnStarts(text);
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
        const std::vector<int> starts = m_window->ColumnStarts(text);
        const int textWidth =
            starts.back() + option.fontMetrics.horizontalAdvance(text.section(QLatin1Char('\t'), -1));
        const int padding = option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        size.setWidth(textWidth + padding);
        return size;
    }

private:
    const frmBestTimes* m_window;
};

}  // namespace

frmBestTimes::frmBestTimes(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Best Times"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(Twips(0, 0, 3150, 2805).size());

    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(Twips(1890, 2250, 1245, 525));
    m_cmdOK->setDefault(true);
    m_list1 = new surface::ListBox(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setGeometry(Twips(0, 0, 3135, 2205));
    setTabOrder(m_cmdOK, m_list1);
    m_cmdOK->setFocus();

    m_list1->SetTabStops({});  // back to the default stops, then the three columns
    m_list1->SetTabStops(std::vector<int>(std::begin(kTabStops), std::end(kTabStops)));
    m_list1->setItemDelegate(new TabStopDelegate(this, m_list1));
    m_list1->Refresh();

    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::close);
}

std::vector<int> frmBestTimes::ColumnStarts(const QString& line) const {
    const QFontMetrics metrics = m_list1->fontMetrics();
    std::vector<int> stops;
    for (int units : m_list1->TabStops()) stops.push_back(DialogUnitsToPixels(units, metrics));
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
