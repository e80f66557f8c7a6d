// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "mainpart.h"

#include "bevel.h"
#include "checked.h"
#include "grid.h"
#include "screen.h"
#include "toppart.h"

#include <QMetaType>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

const QString kReverseTimerKey = QStringLiteral("ReverseTimer");
const QString kTimerValueKey = QStringLiteral("TimerValue");
const QString kTimerEnabledKey = QStringLiteral("TimerEnabled");
const QString kSmilyFaceKey = QStringLiteral("SmilyFace");

constexpr int kMargin = 6;  // the 3-pixel raised frame and 3 pixels of background
constexpr int kFrameRings = 3;
constexpr int32_t kCodeBombUncovered = 1;
constexpr int32_t kCodeSolved = 6;

// For a number text that a double cannot hold: whether it is too close to zero for one (rather
// than too large), i.e. whether the power of ten of its first significant digit is negative.
// The text has passed the number pattern below, so it holds a significant digit.
bool BelowDoubleRange(std::string_view text) {
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    long long whole = 0, leadingFractionZeros = 0;
    bool point = false, significant = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
        } else if (!point) {
            significant = significant || text[i] != '0';
            if (significant) ++whole;
        } else if (!significant) {
            if (text[i] != '0') break;
            ++leadingFractionZeros;
        }
    }
    long long order = whole > 0 ? whole - 1 : -(leadingFractionZeros + 1);
    // The exponent, held at a million either way: far beyond any double.
    const size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        size_t j = e + 1;
        const bool negative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        long long exponent = 0;
        for (; j < text.size(); ++j) exponent = std::min<long long>(exponent * 10 + (text[j] - '0'), 1000000);
        order += negative ? -exponent : exponent;
    }
    return order < 0;
}

int32_t ParseNumberText(const QString& original) {
    // Digits, an optional point and an optional exponent, with an optional sign in front.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString text = original.trimmed();
    if (!number.match(text).hasMatch())
        throw std::invalid_argument("not a number: \"" + original.toStdString() + "\"");
    // from_chars reads the text the same way in every locale; it takes no leading plus sign.
    const std::string digits = text.toStdString();
    const char* first = digits.data();
    const char* last = first + digits.size();
    if (*first == '+') ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // A value too close to zero for a double rounds to 0; only a large one overflows.
        if (BelowDoubleRange(std::string_view(first, last))) return 0;
        throw fuse::OverflowError("32-bit overflow: " + digits);
    }
    if (error != std::errc() || end != last) throw std::invalid_argument("not a number: \"" + digits + "\"");
    return fuse::RoundToInt32(value);
}

int16_t Saturate16(long long value) {
    return static_cast<int16_t>(std::clamp<long long>(value, std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max()));
}

}  // namespace

MainPart::MainPart(QWidget* parent)
    : CompositeControl(parent), m_TopPart1(new TopPart(this)), m_Grid1(new Grid(this)) {
    // Neither child has stored properties in this panel's layout: both start new.
    m_TopPart1->InitProperties();
    m_Grid1->InitProperties();

    connect(m_Grid1, &Grid::GridEvent, this, &MainPart::Grid1_GridEvent);
    connect(m_Grid1, &Grid::MouseDown, this, &MainPart::Grid1_MouseDown);
    connect(m_Grid1, &Grid::MouseUp, this, &MainPart::Grid1_MouseUp);
    connect(m_Grid1, &Grid::Resize, this, &MainPart::Grid1_Resize);
    connect(m_TopPart1, &TopPart::Click, this, &MainPart::TopPart1_Click);
    connect(m_TopPart1, &TopPart::TimerEvent, this, &MainPart::TimerEvent);

    ReadTwipsPerPixel();
    m_TopPart1->setGeometry(kMargin, kMargin, m_Grid1->width(), m_TopPart1->height());
    m_Grid1->move(kMargin, m_TopPart1->height() + 2 * kMargin);
    FitToChildren();
    ShowBombsLeft(m_Grid1->Bombs());
    m_TopPart1->ResetTimer();
    ClearChangedProperties();
}

int32_t MainPart::Rows() const { return m_Grid1->Rows(); }
void MainPart::setRows(int32_t New_Rows) { m_Grid1->setRows(New_Rows); }
int32_t MainPart::Cols() const { return m_Grid1->Cols(); }
void MainPart::setCols(int32_t New_Cols) { m_Grid1->setCols(New_Cols); }
int32_t MainPart::Bombs() const { return m_Grid1->Bombs(); }
void MainPart::setBombs(int32_t New_Bombs) { m_Grid1->setBombs(New_Bombs); }

bool MainPart::ReverseTimer() const { return m_TopPart1->ReverseTimer(); }
void MainPart::setReverseTimer(bool New_ReverseTimer) {
    m_TopPart1->setReverseTimer(New_ReverseTimer);
    PropertyChanged(kReverseTimerKey);
}

int32_t MainPart::TimerValue() const { return m_TopPart1->TimerValue(); }
void MainPart::setTimerValue(int32_t New_TimerValue) {
    m_TopPart1->setTimerValue(New_TimerValue);
    PropertyChanged(kTimerValueKey);
}

bool MainPart::TimerEnabled() const { return m_TopPart1->TimerEnabled(); }
void MainPart::setTimerEnabled(bool New_TimerEnabled) {
    m_TopPart1->setTimerEnabled(New_TimerEnabled);
    PropertyChanged(kTimerEnabledKey);
}

void MainPart::setSmilyFace(int32_t New_SmilyFace) {
    m_TopPart1->setSmilyFace(New_SmilyFace);
    PropertyChanged(kSmilyFaceKey);
}

int32_t MainPart::ToLong(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? fuse::kTrue : fuse::kFalse;
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return fuse::ToInt32(value.toLongLong());
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong unsignedValue = value.toULongLong();
            if (unsignedValue > static_cast<qulonglong>(std::numeric_limits<int32_t>::max()))
                throw fuse::OverflowError("32-bit overflow: " + std::to_string(unsignedValue));
            return static_cast<int32_t>(unsignedValue);
        }
        case QMetaType::Float:
        case QMetaType::Double:
            return fuse::RoundToInt32(value.toDouble());
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return ParseNumberText(value.toString());
        default:
            throw std::invalid_argument(value.isValid() ? "not a number" : "no value given");
    }
}

void MainPart::BuildGrid(const QVariant& Rows, const QVariant& Cols, const QVariant& Bombs) {
    if (Rows.isValid()) m_Grid1->setRows(ToLong(Rows));
    if (Cols.isValid()) m_Grid1->setCols(ToLong(Cols));
    if (Bombs.isValid()) m_Grid1->setBombs(ToLong(Bombs));
    m_Grid1->DrawGrid();
    ShowBombsLeft(m_Grid1->Bombs());
    m_TopPart1->PauseTimer();
    m_TopPart1->ResetTimer();
    m_TopPart1->setSmilyFace(TopPart::kFaceSmile);
}

void MainPart::StartTimer() { m_TopPart1->StartTimer(); }
void MainPart::StopTimer() { m_TopPart1->PauseTimer(); }

void MainPart::Hint(int16_t DoHint) {
    ++m_hintDepth;
    try {
        m_Grid1->Hint(DoHint);
    } catch (...) {
        --m_hintDepth;
        throw;
    }
    --m_hintDepth;
    m_TopPart1->IncrementTimer(1);
    if (m_hintDepth == 0 && m_newGamePending) {
        m_newGamePending = false;
        NewGameOfSameSize();
    }
}

// The bomb counter shows Bombs less the flags placed; it can go below zero. It holds at the
// 16-bit limits, which no field the board can build reaches.
void MainPart::ShowBombsLeft(long long count) { m_TopPart1->setBombCount(Saturate16(count)); }

// The face has already shown the smile on its release; the face click leaves it.
void MainPart::NewGameOfSameSize() {
    ShowBombsLeft(m_Grid1->Bombs());
    m_TopPart1->PauseTimer();
    m_TopPart1->ResetTimer();
    m_Grid1->DrawGrid();
}

void MainPart::TopPart1_Click() {
    // The hint's flash lets waiting events run; rebuilding the field under it would pull the
    // tiles from beneath the hint, so the new game waits until the hint has finished.
    if (m_hintDepth > 0) {
        m_newGamePending = true;
        return;
    }
    NewGameOfSameSize();
}

void MainPart::Grid1_GridEvent(int32_t TileID, int32_t GridEvents) {
    ShowBombsLeft(static_cast<long long>(m_Grid1->Bombs()) - m_Grid1->TilesFlagged());
    if (GridEvents == kCodeBombUncovered) {
        m_TopPart1->setSmilyFace(TopPart::kFaceLost);
        m_TopPart1->PauseTimer();
    } else if (GridEvents == kCodeSolved) {
        m_TopPart1->setSmilyFace(TopPart::kFaceWon);
        m_TopPart1->PauseTimer();
    }
    emit GridEvent(TileID, GridEvents);
}

// The timer starts at the first press on a field in play, whichever button.
void MainPart::Grid1_MouseDown(int32_t, int16_t, int16_t, float, float) {
    m_TopPart1->setSmilyFace(TopPart::kFaceSurprised);
    if (!m_TopPart1->TimerEnabled() && m_Grid1->Enabled()) m_TopPart1->StartTimer();
}

// A release that ended the game has disabled the field and leaves the won or lost face.
void MainPart::Grid1_MouseUp(int32_t, int16_t, int16_t, float, float) {
    if (m_Grid1->Enabled()) m_TopPart1->setSmilyFace(TopPart::kFaceSmile);
}

void MainPart::Grid1_Resize() {
    m_TopPart1->resize(m_Grid1->width(), m_TopPart1->height());
    FitToChildren();
    emit Resize();
}

void MainPart::FitToChildren() {
    const int h = m_TopPart1->height() + m_Grid1->height() + 3 * kMargin;
    const int w = m_TopPart1->width() + 2 * kMargin;
    if (size() != QSize(w, h) || minimumSize() != maximumSize()) setFixedSize(w, h);
}

void MainPart::resizeEvent(QResizeEvent* event) {
    CompositeControl::resizeEvent(event);
    FitToChildren();
}

void MainPart::InitProperties() {}

// A stored value the timer cannot hold or a face the artwork lacks falls back to what a new
// panel shows, so no saved layout can stop the panel from starting.
void MainPart::ReadProperties(const surface::PropertyBag& bag) {
    m_TopPart1->setReverseTimer(bag.ReadProperty(kReverseTimerKey, false).toBool());
    m_TopPart1->setTimerValue(Saturate16(bag.ReadProperty(kTimerValueKey, 0).toInt()));
    m_TopPart1->setTimerEnabled(bag.ReadProperty(kTimerEnabledKey, false).toBool());
    const int32_t face = bag.ReadProperty(kSmilyFaceKey, TopPart::kFaceSmile).toInt();
    const bool isFace = face >= TopPart::kFaceSmile && face <= TopPart::kFaceLost;
    m_TopPart1->setSmilyFace(isFace ? face : TopPart::kFaceSmile);
}

// The face cannot be read back, so the smile is saved, which equals its default: a restored
// panel always starts with the smile.
void MainPart::WriteProperties(surface::PropertyBag& bag) const {
    bag.WriteProperty(kReverseTimerKey, m_TopPart1->ReverseTimer(), false);
    bag.WriteProperty(kTimerValueKey, m_TopPart1->TimerValue(), 0);
    bag.WriteProperty(kTimerEnabledKey, m_TopPart1->TimerEnabled(), false);
    bag.WriteProperty(kSmilyFaceKey, TopPart::kFaceSmile, TopPart::kFaceSmile);
}

void MainPart::ReadTwipsPerPixel() {
    m_twipsPerPixelY = surface::TwipsPerPixelY();
    m_twipsPerPixelX = surface::TwipsPerPixelX();
}

void MainPart::paintEvent(QPaintEvent*) {
    ReadTwipsPerPixel();
    QPainter painter(this);
    ClearSurface(painter, rect());
    panels::Bevel frame = panels::Raised(kFrameRings);
    frame.shortInnermostBottom = true;
    panels::PaintBevel(painter, width(), height(), frame);
}
