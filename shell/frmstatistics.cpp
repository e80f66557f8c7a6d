// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "frmstatistics.h"

#include "itemfocus.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

namespace {

// Each figure's caption, and the name a screen reader gives it with its value.
struct Caption {
    const char* label;
    const char* name;
};
const Caption kCaptions[frmStatistics::kRowCount] = {
    {QT_TRANSLATE_NOOP("frmStatistics", "Games played:"), QT_TRANSLATE_NOOP("frmStatistics", "Games played")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Games won:"), QT_TRANSLATE_NOOP("frmStatistics", "Games won")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Win rate:"), QT_TRANSLATE_NOOP("frmStatistics", "Win rate")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Current streak:"),
     QT_TRANSLATE_NOOP("frmStatistics", "Current streak")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Longest winning streak:"),
     QT_TRANSLATE_NOOP("frmStatistics", "Longest winning streak")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Longest losing streak:"),
     QT_TRANSLATE_NOOP("frmStatistics", "Longest losing streak")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Average winning time:"),
     QT_TRANSLATE_NOOP("frmStatistics", "Average winning time")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Best time:"), QT_TRANSLATE_NOOP("frmStatistics", "Best time")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Best 3BV per second:"),
     QT_TRANSLATE_NOOP("frmStatistics", "Best 3BV per second")},
    {QT_TRANSLATE_NOOP("frmStatistics", "Average efficiency:"),
     QT_TRANSLATE_NOOP("frmStatistics", "Average efficiency")},
};

// Room beside a caption in the list of sizes: the frame, the item's margins and a scroll bar's
// worth of slack.
constexpr int kListMargin = 24;

// Counts as the player's locale writes them; the store keeps its own plain digits.
QString Count(int32_t value) { return QLocale().toString(value); }

// tr()'s plural count is an int: a streak of 2^31 losses reads as one fewer.
int PluralCount(long long value) { return static_cast<int>(std::min<long long>(value, INT_MAX)); }

}  // namespace

frmStatistics::frmStatistics(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Statistics"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* sizesLabel = new QLabel(tr("Field &sizes:"), this);
    m_lstSizes = new QListWidget(this);
    m_lstSizes->setObjectName(QStringLiteral("lstSizes"));
    m_lstSizes->setAccessibleName(tr("Field sizes"));
    m_lstSizes->setUniformItemSizes(true);
    surface::ReadCurrentItemOnFocus(m_lstSizes);
    sizesLabel->setBuddy(m_lstSizes);
    auto* sizes = new QVBoxLayout;
    sizes->addWidget(sizesLabel);
    sizes->addWidget(m_lstSizes);

    auto* figures = new QFormLayout;
    for (int row = 0; row < kRowCount; ++row) {
        m_captions[row] = new QLabel(tr(kCaptions[row].label), this);
        m_values[row] = new QLabel(this);
        m_values[row]->setObjectName(QStringLiteral("lblValue%1").arg(row));
        m_values[row]->setTextFormat(Qt::PlainText);
        figures->addRow(m_captions[row], m_values[row]);
    }

    auto* buttons = new QDialogButtonBox(this);
    m_cmdReset = buttons->addButton(tr("&Reset"), QDialogButtonBox::ResetRole);
    m_cmdReset->setObjectName(QStringLiteral("cmdReset"));
    m_cmdReset->setAutoDefault(false);
    m_cmdOK = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);

    auto* body = new QHBoxLayout;
    body->addLayout(sizes, 1);
    body->addLayout(figures);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_lstSizes->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("Intermediate, 16 × 16, 40 bombs")) + kListMargin);

    setTabOrder(m_lstSizes, m_cmdReset);
    setTabOrder(m_cmdReset, m_cmdOK);
    m_lstSizes->setFocus();

    connect(m_lstSizes, &QListWidget::currentRowChanged, this, &frmStatistics::ShowEntry);
    connect(m_cmdReset, &QPushButton::clicked, this, &frmStatistics::cmdReset_Click);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    ShowEntry(-1);
}

void frmStatistics::SetEntries(std::vector<Entry> entries, int current) {
    m_entries = std::move(entries);
    m_lstSizes->clear();
    // Wide enough for every caption, in whatever language the captions came. Captions differ
    // mostly in their digits: each is measured by its shape, its digits all made the font's
    // widest, once per shape. That is its own width where the font's digits are as wide as each
    // other (as in most fonts), and never less.
    const QFontMetrics metrics = m_lstSizes->fontMetrics();
    QChar widestDigit = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(digit);
    int widest = m_lstSizes->minimumWidth() - kListMargin;
    QStringList captions;
    captions.reserve(static_cast<qsizetype>(m_entries.size()));
    QSet<QString> shapes;
    for (const Entry& entry : m_entries) {
        captions << entry.Caption;
        QString shape = entry.Caption;
        for (QChar& c : shape)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) c = widestDigit;
        if (shapes.contains(shape)) continue;
        widest = std::max(widest, metrics.horizontalAdvance(shape));
        shapes.insert(std::move(shape));
    }
    // One insertion for the whole list, every row as tall as the first: no per-row layout.
    m_lstSizes->addItems(captions);
    m_lstSizes->setMinimumWidth(widest + kListMargin);
    FitValueColumn();
    m_lstSizes->setCurrentRow(current);
    ShowEntry(m_lstSizes->currentRow());
}

void frmStatistics::SetFigures(const FieldSize& size, const FieldStatistics& figures) {
    for (Entry& entry : m_entries)
        if (entry.Size == size) entry.Figures = figures;
    FitValueColumn();
    ShowEntry(m_lstSizes->currentRow());
}

int frmStatistics::CurrentEntry() const { return m_lstSizes->currentRow(); }

QString frmStatistics::Caption(Row row) const { return m_captions[row]->text(); }
QString frmStatistics::Shown(Row row) const { return m_values[row]->text(); }

QString frmStatistics::StreakText(int32_t CurrentStreak) {
    if (CurrentStreak > 0) return tr("%Ln win(s)", "current streak", CurrentStreak);
    if (CurrentStreak < 0)
        return tr("%Ln loss(es)", "current streak", PluralCount(-static_cast<long long>(CurrentStreak)));
    return tr("none", "no streak");
}

QString frmStatistics::SecondsText(int32_t seconds) { return tr("%Ln second(s)", nullptr, seconds); }

QString frmStatistics::BestTimeText(const QString& time, const QString& name) {
    bool number = false;
    const int seconds = time.toInt(&number);
    QString text = number ? SecondsText(seconds) : time;
    if (text.isEmpty()) return name.isEmpty() ? tr("none", "no time") : name;
    if (name.isEmpty()) return text;
    return tr("%1, %2", "best time, player's name").arg(text, name);
}

// A name longer than this many average characters is shown cut short with an ellipsis, so that no
// name widens the window.
constexpr int kShownNameChars = 20;

QString frmStatistics::ShownName(const QString& name) const {
    return fontMetrics().elidedText(name, Qt::ElideRight, fontMetrics().averageCharWidth() * kShownNameChars);
}

std::array<QString, frmStatistics::kRowCount> frmStatistics::Texts(const Entry& entry, bool elideName) const {
    const FieldStatistics& f = entry.Figures;
    const std::optional<int32_t> average = Statistics::AverageWinningSeconds(f);
    std::array<QString, kRowCount> texts;
    texts[Played] = Count(f.Played);
    texts[Won] = Count(f.Won);
    // No games, no rate: "none", as the other figures a size without games lacks.
    texts[WinRate] = f.Played > 0 ? tr("%1%", "win rate in percent").arg(Count(Statistics::WinRatePercent(f)))
                                  : tr("none", "no win rate");
    texts[CurrentStreak] = StreakText(f.CurrentStreak);
    texts[LongestWinningStreak] = Count(f.LongestWinningStreak);
    texts[LongestLosingStreak] = Count(f.LongestLosingStreak);
    texts[AverageTime] = average ? SecondsText(*average) : tr("none", "no time");
    texts[BestTime] = BestTimeText(entry.BestTime, elideName ? ShownName(entry.BestName) : entry.BestName);
    // As the Last Game window writes them: 3BV per second to two places, efficiency in whole percent.
    const std::optional<double> speed = Statistics::BestThreeBVPerSecond(f);
    const std::optional<double> efficiency = Statistics::AverageEfficiencyPercent(f);
    texts[BestThreeBVPerSecond] =
        speed ? QLocale().toString(*speed, 'f', 2) : tr("none", "no 3BV per second");
    texts[AverageEfficiency] =
        efficiency ? tr("%1 %", "efficiency in percent").arg(QLocale().toString(*efficiency, 'f', 0))
                   : tr("none", "no efficiency");
    return texts;
}

// A key that is equal for two entries whose figure in `row` reads the same, so that each text is
// laid out once however many sizes share it.
QString frmStatistics::RowKey(const Entry& entry, Row row) {
    const FieldStatistics& f = entry.Figures;
    switch (row) {
        case Played:
            return QString::number(f.Played);
        case Won:
            return QString::number(f.Won);
        case WinRate:
            return f.Played > 0 ? QString::number(Statistics::WinRatePercent(f)) : QString();
        case CurrentStreak:
            return QString::number(f.CurrentStreak);
        case LongestWinningStreak:
            return QString::number(f.LongestWinningStreak);
        case LongestLosingStreak:
            return QString::number(f.LongestLosingStreak);
        case AverageTime: {
            const std::optional<int32_t> average = Statistics::AverageWinningSeconds(f);
            return average ? QString::number(*average) : QString();
        }
        case BestTime:
            return entry.BestTime + QLatin1Char('\n') + entry.BestName;
        case BestThreeBVPerSecond: {
            const std::optional<double> speed = Statistics::BestThreeBVPerSecond(f);
            return speed ? QString::number(*speed, 'f', 2) : QString();
        }
        case AverageEfficiency: {
            const std::optional<double> efficiency = Statistics::AverageEfficiencyPercent(f);
            return efficiency ? QString::number(*efficiency, 'f', 0) : QString();
        }
    }
    return {};
}

// The figures' column is as wide as the widest figure of any listed size, so the window keeps its
// width (and its buttons their place) as the selection moves. It never narrows while shown. Sizes
// share most of their figures, so each distinct figure is laid out once: a store of many sizes
// opens at once.
void frmStatistics::FitValueColumn() {
    int width = fontMetrics().horizontalAdvance(tr("none", "no time"));
    for (int row = 0; row < kRowCount; ++row) {
        QSet<QString> measured;
        for (const Entry& entry : m_entries) {
            const QString key = RowKey(entry, static_cast<Row>(row));
            if (measured.contains(key)) continue;
            measured.insert(key);
            width = std::max(width, fontMetrics().horizontalAdvance(Texts(entry, true)[row]));
        }
    }
    // A character to spare: a label lays its text out a pixel wider than its advance at times.
    width = std::max(width + fontMetrics().averageCharWidth(), m_values[0]->minimumWidth());
    for (QLabel* value : m_values) value->setMinimumWidth(width);
}

void frmStatistics::ShowEntry(int index) {
    const bool valid = index >= 0 && index < static_cast<int>(m_entries.size());
    m_cmdReset->setEnabled(valid);
    std::array<QString, kRowCount> shown, whole;
    if (valid) {
        const Entry& entry = m_entries[static_cast<std::size_t>(index)];
        shown = Texts(entry, true);
        whole = Texts(entry, false);
    }
    for (int row = 0; row < kRowCount; ++row) {
        m_values[row]->setText(shown[row]);
        // A figure cut short is whole in its tooltip; a screen reader reads it whole with its name.
        m_values[row]->setToolTip(shown[row] == whole[row] ? QString() : whole[row]);
        const QString spoken =
            tr("%1: %2", "a figure's name and its value").arg(tr(kCaptions[row].name), whole[row]);
        m_values[row]->setAccessibleName(spoken);
        // The caption carries the same name, so a screen reader reading the window's labels
        // says each figure once, not its caption and then the caption with the value.
        m_captions[row]->setAccessibleName(spoken);
    }
    // The size shown, said as the window opens.
    setAccessibleDescription(
        valid ? tr("Figures of %1").arg(m_entries[static_cast<std::size_t>(index)].Caption) : QString());
}

void frmStatistics::cmdReset_Click() {
    const int index = m_lstSizes->currentRow();
    if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
    const Entry& entry = m_entries[static_cast<std::size_t>(index)];
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Statistics"), tr("Reset the statistics of %1? Its best times stay.").arg(entry.Caption),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) emit ResetRequested(entry.Size);
}

#include "moc_frmstatistics.cpp"
