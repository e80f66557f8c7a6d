// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "frmcustom.h"

#include "cgrid.h"
#include "numbertext.h"
#include "screen.h"
#include "textbox.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

constexpr double kMaxRows = 24;
constexpr double kMaxColumns = 30;
constexpr double kMinBombs = 10;
// The product is scaled by the double nearest to 0.2 (slightly above it), so that whole fifths
// such as 8 x 10 x 0.2 = 16 come out whole before rounding down.
constexpr double kBombShare = 0.2;
const QString kSizeReplacement = QStringLiteral("8");

// A whole double as decimal text without a point.
QString WholeText(double value) {
    if (value == 0) return QStringLiteral("0");  // no "-0"
    return QString::number(value, 'f', 0);
}

double NumberOf(const QString& text) { return surface::ReadNumber(text).value_or(0); }

QString CorrectedSize(const QString& text, double limit) {
    const std::optional<double> number = surface::ReadNumber(text);
    if (!number) return kSizeReplacement;
    if (*number > limit) return WholeText(limit);
    return text;
}

// Only used on corrected texts, which hold numbers of a few digits.
QString Whole(const QString& text, double minimum) {
    const double number = NumberOf(text);
    return WholeText(number < minimum ? minimum : std::nearbyint(number));
}

}  // namespace

frmCustom::frmCustom(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Custom"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QRect client = surface::PixelRectFromTwips(0, 0, 3675, 1215);
    setFixedSize(client.size());

    // Created in tab order, so the focus chain is the tab order from the start.
    m_cmdOK = new QPushButton(tr("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(surface::PixelRectFromTwips(2340, 630, 1245, 525));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(surface::PixelRectFromTwips(2340, 60, 1245, 525));

    struct Row {
        const char* name;
        const char* caption;
        QRect box;
        QPoint label;
    };
    const Row rows[] = {
        {"txtRows", QT_TR_NOOP("Rows:"), surface::PixelRectFromTwips(1170, 120, 1095, 285),
         surface::PixelRectFromTwips(120, 150, 0, 0).topLeft()},
        {"txtColumns", QT_TR_NOOP("Columns:"), surface::PixelRectFromTwips(1170, 450, 1095, 285),
         surface::PixelRectFromTwips(120, 480, 0, 0).topLeft()},
        {"txtBombs", QT_TR_NOOP("Mines:"), surface::PixelRectFromTwips(1170, 780, 1095, 285),
         surface::PixelRectFromTwips(120, 810, 0, 0).topLeft()},
    };
    std::array<surface::TextBox*, 3> boxes{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new surface::TextBox(QStringLiteral("0"), this);
        boxes[i]->setObjectName(QString::fromLatin1(rows[i].name));
        boxes[i]->setGeometry(rows[i].box);
        m_label1[i] = new QLabel(tr(rows[i].caption), this);
        m_label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_label1[i]->setBuddy(boxes[i]);
        m_label1[i]->move(rows[i].label);
        m_label1[i]->adjustSize();  // labels are sized to their text
    }
    m_txtRows = boxes[0];
    m_txtColumns = boxes[1];
    m_txtBombs = boxes[2];

    setTabOrder(m_cmdOK, m_cmdCancel);
    setTabOrder(m_cmdCancel, m_txtRows);
    setTabOrder(m_txtRows, m_txtColumns);
    setTabOrder(m_txtColumns, m_txtBombs);
    m_cmdOK->setFocus();

    connect(m_txtRows, &surface::TextBox::LostFocus, this, &frmCustom::txtRows_LostFocus);
    connect(m_txtColumns, &surface::TextBox::LostFocus, this, &frmCustom::txtColumns_LostFocus);
    connect(m_txtBombs, &surface::TextBox::LostFocus, this, &frmCustom::txtBombs_LostFocus);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmCustom::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmCustom::reject);
}

void frmCustom::ShowLogicLimit(int Percent) {
    if (m_lblLogicLimit == nullptr) {
        m_lblLogicLimit = new QLabel(this);
        m_lblLogicLimit->setObjectName(QStringLiteral("lblLogicLimit"));
        m_lblLogicLimit->setWordWrap(true);
    }
    m_lblLogicLimit->setText(
        tr("Logic fields: at most %1 bombs in every 100 tiles. A denser field is played as an ordinary one.")
            .arg(Percent));
    const QRect client = surface::PixelRectFromTwips(0, 0, 3675, 1215);
    const QRect left = surface::PixelRectFromTwips(120, 1215, 3435, 0);
    const int height = m_lblLogicLimit->heightForWidth(left.width());
    m_lblLogicLimit->setGeometry(left.left(), client.height(), left.width(), height);
    setFixedSize(client.width(), client.height() + height + left.left());
}

// Destroying a shown dialog hides it, and the box with the focus then loses it; by then this
// object is only a QDialog, so the corrections must no longer run.
frmCustom::~frmCustom() {
    for (surface::TextBox* box : {m_txtRows, m_txtColumns, m_txtBombs})
        disconnect(box, nullptr, this, nullptr);
}

QString frmCustom::CorrectedRows(const QString& rows) { return CorrectedSize(rows, kMaxRows); }

QString frmCustom::CorrectedColumns(const QString& columns) { return CorrectedSize(columns, kMaxColumns); }

QString frmCustom::CorrectedBombs(const QString& rows, const QString& columns, const QString& bombs) {
    const double cells = NumberOf(columns) * NumberOf(rows);
    const std::optional<double> number = surface::ReadNumber(bombs);
    if (!number || cells < *number) return WholeText(std::floor(cells * kBombShare));
    if (*number < kMinBombs) return WholeText(kMinBombs);
    return bombs;
}

frmCustom::Texts frmCustom::AcceptedTexts(const Texts& typed) {
    Texts accepted;
    accepted.rows = Whole(CorrectedRows(typed.rows), cGrid::kMinSide);
    accepted.columns = Whole(CorrectedColumns(typed.columns), cGrid::kMinSide);
    accepted.bombs = Whole(CorrectedBombs(accepted.rows, accepted.columns, typed.bombs), kMinBombs);
    return accepted;
}

// A box is written only when its text changes, as a correction that finds nothing to correct
// leaves the box alone; a sighted player sees the change, a player by ear hears it once.
void frmCustom::Show(surface::TextBox* box, const QString& text, const QString& News) {
    if (box->text() == text) return;
    box->setText(text);
    surface::SayWithFocus(News.arg(text));
}

void frmCustom::txtRows_LostFocus() {
    Show(m_txtRows, CorrectedRows(m_txtRows->text()), tr("Rows set to %1", "the corrected number"));
}

void frmCustom::txtColumns_LostFocus() {
    Show(m_txtColumns, CorrectedColumns(m_txtColumns->text()),
         tr("Columns set to %1", "the corrected number"));
}

void frmCustom::txtBombs_LostFocus() {
    Show(m_txtBombs, CorrectedBombs(m_txtRows->text(), m_txtColumns->text(), m_txtBombs->text()),
         tr("Mines set to %1", "the corrected number"));
}

void frmCustom::cmdOK_Click() {
    const Texts accepted = AcceptedTexts({m_txtRows->text(), m_txtColumns->text(), m_txtBombs->text()});
    m_txtRows->setText(accepted.rows);
    m_txtColumns->setText(accepted.columns);
    m_txtBombs->setText(accepted.bombs);
    m_isCancelled = false;
    accept();
}

void frmCustom::reject() {
    m_isCancelled = true;
    QDialog::reject();
}

#include "moc_frmcustom.cpp"
