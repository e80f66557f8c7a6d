// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "mainpart.h"

#include "bevel.h"
#include "checked.h"
#include "counter.h"
#include "grid.h"
#include "numbertext.h"
#include "pictureids.h"
#include "scopeexit.h"
#include "screen.h"
#include "tilerules.h"
#include "toppart.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShortcut>

namespace {

const QString kPanelReverseTimerKey = Counter::kReverseTimerProperty.Name();
const QString kTimerValueKey = QStringLiteral("TimerValue");
const QString kPanelTimerEnabledKey = Counter::kTimerEnabledProperty.Name();
const QString kSmilyFaceKey = QStringLiteral("SmilyFace");

constexpr int kPanelMargin = 6;  // the 3-pixel raised frame and 3 pixels of background
constexpr int kPanelFrameRings = 3;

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
    connect(m_Grid1, &Grid::FieldLaidOut, this, &MainPart::FieldLaidOut);
    connect(m_TopPart1, &TopPart::Click, this, &MainPart::TopPart1_Click);
    connect(m_TopPart1, &TopPart::TimerEvent, this, &MainPart::TimerEvent);

    // The strip by ear: B, wherever the focus is in the panel, says the bombs left and the time.
    auto* strip = new QShortcut(QKeySequence(Qt::Key_B), this, this, &MainPart::SayStrip);
    strip->setContext(Qt::WidgetWithChildrenShortcut);
    ReadTwipsPerPixel();
    m_TopPart1->setGeometry(kPanelMargin, kPanelMargin, m_Grid1->width(), m_TopPart1->height());
    m_Grid1->move(kPanelMargin, m_TopPart1->height() + 2 * kPanelMargin);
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
    PropertyChanged(kPanelReverseTimerKey);
}

int32_t MainPart::TimerValue() const { return m_TopPart1->TimerValue(); }
void MainPart::setTimerValue(int32_t New_TimerValue) {
    m_TopPart1->setTimerValue(New_TimerValue);
    PropertyChanged(kTimerValueKey);
}

bool MainPart::TimerEnabled() const { return m_TopPart1->TimerEnabled(); }
void MainPart::setTimerEnabled(bool New_TimerEnabled) {
    m_TopPart1->setTimerEnabled(New_TimerEnabled);
    PropertyChanged(kPanelTimerEnabledKey);
}

void MainPart::setSmilyFace(int32_t New_SmilyFace) {
    m_TopPart1->setSmilyFace(New_SmilyFace);
    PropertyChanged(kSmilyFaceKey);
}

void MainPart::BuildGrid(const QVariant& Rows, const QVariant& Cols, const QVariant& Bombs) {
    if (Rows.isValid()) m_Grid1->setRows(surface::ToLong(Rows));
    if (Cols.isValid()) m_Grid1->setCols(surface::ToLong(Cols));
    if (Bombs.isValid()) m_Grid1->setBombs(surface::ToLong(Bombs));
    m_Grid1->DrawGrid();
    ShowBombsLeft(m_Grid1->Bombs());
    m_TopPart1->PauseTimer();
    m_TopPart1->ResetTimer();
    m_TopPart1->setSmilyFace(artwork::face::kSmile);
}

void MainPart::setLogicFields(bool New_LogicFields) { m_Grid1->setLogicFields(New_LogicFields); }
bool MainPart::LogicFields() const { return m_Grid1->LogicFields(); }
bool MainPart::LogicField() const { return m_Grid1->LogicField(); }

void MainPart::StartTimer() { m_TopPart1->StartTimer(); }
void MainPart::StopTimer() { m_TopPart1->PauseTimer(); }

void MainPart::Hint(int16_t DoHint) {
    {
        ++m_hintDepth;
        const fuse::ScopeExit hintOver([this] { --m_hintDepth; });
        m_Grid1->Hint(DoHint);
    }
    m_TopPart1->IncrementTimer(1);
    if (m_hintDepth == 0 && m_newGamePending) {
        m_newGamePending = false;
        NewGameOfSameSize();
    }
}

void MainPart::Announce(const QString& text) { m_Grid1->Announce(text); }

void MainPart::keyPressEvent(QKeyEvent* event) {
    if (m_Grid1->ReadKey(*event)) return;
    CompositeControl::keyPressEvent(event);
}

void MainPart::focusInEvent(QFocusEvent* event) {
    CompositeControl::focusInEvent(event);
    if (m_Grid1->HasReadingFocus()) m_Grid1->ReadingFocusIn();
}

void MainPart::SayStrip() {
    Announce(tr("Bombs left: %1, time: %n second(s)", nullptr, m_TopPart1->cntTimer()->ShownNumber())
                 .arg(m_TopPart1->cntBombs()->ShownNumber()));
}

// The bomb counter shows Bombs less the flags placed; it can go below zero. It holds at the
// 16-bit limits, which no field the board can build reaches.
void MainPart::ShowBombsLeft(long long count) { m_TopPart1->setBombCount(fuse::Saturate16(count)); }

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
    if (GridEvents == playfield::code::kLost) {
        m_TopPart1->setSmilyFace(artwork::face::kLost);
        m_TopPart1->PauseTimer();
        Announce(tr("Bomb! You lost after %n second(s)", nullptr, m_TopPart1->cntTimer()->ShownNumber()));
    } else if (GridEvents == playfield::code::kSolved) {
        m_TopPart1->setSmilyFace(artwork::face::kWon);
        m_TopPart1->PauseTimer();
    }
    emit GridEvent(TileID, GridEvents);
}

// The timer starts at the first press on a field in play, whichever button.
void MainPart::Grid1_MouseDown(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y) {
    m_TopPart1->setSmilyFace(artwork::face::kSurprised);
    if (!m_TopPart1->TimerEnabled() && m_Grid1->Enabled()) m_TopPart1->StartTimer();
    emit MouseDown(TileID, Button, Shift, X, Y);
}

// A release that ended the game has disabled the field and leaves the won or lost face.
void MainPart::Grid1_MouseUp(int32_t, int16_t, int16_t, float, float) {
    if (m_Grid1->Enabled()) m_TopPart1->setSmilyFace(artwork::face::kSmile);
}

void MainPart::Grid1_Resize() {
    m_TopPart1->resize(m_Grid1->width(), m_TopPart1->height());
    FitToChildren();
    emit Resize();
}

void MainPart::FitToChildren() {
    const int h = m_TopPart1->height() + m_Grid1->height() + 3 * kPanelMargin;
    const int w = m_TopPart1->width() + 2 * kPanelMargin;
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
    m_TopPart1->setReverseTimer(bag.ReadFlag(kPanelReverseTimerKey, false));
    m_TopPart1->setTimerValue(fuse::Saturate16(bag.ReadProperty(kTimerValueKey, 0).toInt()));
    m_TopPart1->setTimerEnabled(bag.ReadFlag(kPanelTimerEnabledKey, false));
    const int32_t face = bag.ReadProperty(kSmilyFaceKey, artwork::face::kSmile).toInt();
    const bool isFace = face >= artwork::face::kSmile && face <= artwork::face::kLost;
    m_TopPart1->setSmilyFace(isFace ? face : artwork::face::kSmile);
}

// The face cannot be read back, so the smile is saved, which equals its default: a restored
// panel always starts with the smile.
void MainPart::WriteProperties(surface::PropertyBag& bag) const {
    bag.WriteFlag(kPanelReverseTimerKey, m_TopPart1->ReverseTimer(), false);
    bag.WriteProperty(kTimerValueKey, m_TopPart1->TimerValue(), 0);
    bag.WriteFlag(kPanelTimerEnabledKey, m_TopPart1->TimerEnabled(), false);
    bag.WriteProperty(kSmilyFaceKey, artwork::face::kSmile, artwork::face::kSmile);
}

void MainPart::ReadTwipsPerPixel() {
    m_twipsPerPixelY = surface::TwipsPerPixelY();
    m_twipsPerPixelX = surface::TwipsPerPixelX();
}

void MainPart::paintEvent(QPaintEvent*) {
    ReadTwipsPerPixel();
    QPainter painter(this);
    ClearSurface(painter, rect());
    surface::Bevel frame = surface::Raised(kPanelFrameRings);
    frame.shortInnermostBottom = true;
    surface::PaintBevel(painter, width(), height(), frame);
}

#include "moc_mainpart.cpp"
