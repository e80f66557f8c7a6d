// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "frmcustom.h"

#include "grid.h"
#include "screen.h"
#include "textbox.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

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

double NumberOf(const surface::TextBox* box) { return frmCustom::ReadNumber(box->text()).value_or(0); }

}  // namespace

frmCustom::frmCustom(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Custom"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QRect client = surface::PixelRectFromTwips(0, 0, 3675, 1215);
    setFixedSize(client.size());

    // Created in tab order, so the focus chain is the tab order from the start.
    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(surface::PixelRectFromTwips(2340, 630, 1245, 525));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(surface::PixelRectFromTwips(2340, 60, 1245, 525));

    struct Row {
        const char* name;
        const char* caption;
        QRect box;
        QPoint label;
    };
    const Row rows[] = {
        {"txtRows", "Rows:", surface::PixelRectFromTwips(1170, 120, 1095, 285),
         surface::PixelRectFromTwips(120, 150, 0, 0).topLeft()},
        {"txtColumns", "Columns:", surface::PixelRectFromTwips(1170, 450, 1095, 285),
         surface::PixelRectFromTwips(120, 480, 0, 0).topLeft()},
        {"txtBombs", "Mines:", surface::PixelRectFromTwips(1170, 780, 1095, 285),
         surface::PixelRectFromTwips(120, 810, 0, 0).topLeft()},
    };
    std::array<surface::TextBox*, 3> boxes{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new surface::TextBox(QStringLiteral("0"), this);
        boxes[i]->setObjectName(QString::fromLatin1(rows[i].name));
        boxes[i]->setGeometry(rows[i].box);
        m_label1[i] = new QLabel(QString::fromLatin1(rows[i].caption), this);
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

// Destroying a shown dialog hides it, and the box with the focus then loses it; by then this
// object is only a QDialog, so the corrections must no longer run.
frmCustom::~frmCustom() {
    for (surface::TextBox* box : {m_txtRows, m_txtColumns, m_txtBombs})
        disconnect(box, nullptr, this, nullptr);
}

std::optional<double> frmCustom::ReadNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    // The text is plain ASCII here; strtod reads it in the C locale and gives infinity when the
    // exponent is too large, which the checks treat as any other large number.
    return std::strtod(text.trimmed().toLatin1().constData(), nullptr);
}

void frmCustom::CorrectSize(surface::TextBox* box, double limit) {
    const std::optional<double> number = ReadNumber(box->text());
    if (!number)
        box->setText(kSizeReplacement);
    else if (*number > limit)
        box->setText(WholeText(limit));
}

void frmCustom::txtRows_LostFocus() { CorrectSize(m_txtRows, kMaxRows); }

void frmCustom::txtColumns_LostFocus() { CorrectSize(m_txtColumns, kMaxColumns); }

void frmCustom::txtBombs_LostFocus() {
    const double cells = NumberOf(m_txtColumns) * NumberOf(m_txtRows);
    const QString fifth = WholeText(std::floor(cells * kBombShare));
    const std::optional<double> bombs = ReadNumber(m_txtBombs->text());
    if (!bombs || cells < *bombs)
        m_txtBombs->setText(fifth);
    else if (*bombs < kMinBombs)
        m_txtBombs->setText(WholeText(kMinBombs));
}

void frmCustom::MakeWhole(surface::TextBox* box, double minimum) {
    // Only called on corrected boxes, which hold numbers of a few digits.
    const double number = NumberOf(box);
    box->setText(WholeText(number < minimum ? minimum : std::nearbyint(number)));
}

void frmCustom::cmdOK_Click() {
    txtRows_LostFocus();
    txtColumns_LostFocus();
    MakeWhole(m_txtRows, Grid::kMinSide);
    MakeWhole(m_txtColumns, Grid::kMinSide);
    txtBombs_LostFocus();
    MakeWhole(m_txtBombs, kMinBombs);
    m_isCancelled = false;
    accept();
}

void frmCustom::reject() {
    m_isCancelled = true;
    QDialog::reject();
}
