// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "counter.h"

#include "bevel.h"
#include "bitmaps.h"
#include "checked.h"
#include "picturearray.h"
#include "pictureids.h"
#include "ticktimer.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

const QString kValueKey = Counter::kValueProperty.Name();
const QString kTimerEnabledKey = Counter::kTimerEnabledProperty.Name();
const QString kReverseTimerKey = Counter::kReverseTimerProperty.Name();

constexpr int kTickMilliseconds = 1000;
// The three places side by side, one pixel in from the frame.
constexpr int kDigitTop = 1;
constexpr int DigitLeft(int position) { return 1 + position * artwork::digit::kWidth; }
constexpr int kMinusDigit = -1;

// The range the three places can show; values beyond it are shown at the nearer end.
constexpr int kHighestShown = 999;
constexpr int kLowestShown = -199;

// Place n of the display is picture element n + 1: element 0 of an array is the template,
// which is never drawn.
int ElementOf(int position) { return position + 1; }

}  // namespace

Counter::Counter(QWidget* parent)
    : CompositeControl(parent),
      m_imgCounter(new surface::PictureArray(this)),
      m_Timer1(new surface::TickTimer(this)) {
    setFixedSize(kWidth, kHeight);
    m_Timer1->setInterval(kTickMilliseconds);
    connect(m_Timer1, &surface::TickTimer::Timer, this, &Counter::Tick);

    for (int position = 0; position < 3; ++position) m_imgCounter->Load(ElementOf(position));
    setValue(0);
    for (int position = 0; position < 3; ++position) {
        m_imgCounter->SetVisible(ElementOf(position), true);
        const QRect rect = m_imgCounter->Geometry(ElementOf(position));
        m_imgCounter->Move(ElementOf(position), DigitLeft(position), kDigitTop, rect.width(), rect.height());
    }
    ClearChangedProperties();
}

void Counter::setValue(int16_t New_Value) {
    m_Value = New_Value;
    PropertyChanged(kValueKey);
    ShowValue();
}

void Counter::setTimerEnabled(bool New_TimerEnabled) {
    m_TimerEnabled = New_TimerEnabled;
    PropertyChanged(kTimerEnabledKey);
    m_Timer1->setEnabled(New_TimerEnabled);
}

void Counter::setReverseTimer(bool New_ReverseTimer) {
    m_ReverseTimer = New_ReverseTimer;
    PropertyChanged(kReverseTimerKey);
}

int Counter::DigitPicture(int position) const { return m_imgCounter->Picture(ElementOf(position)); }

void Counter::setAccessibleNamer(std::function<QString(int)> name) {
    m_accessibleName = std::move(name);
    UpdateAccessibleName();
}

int Counter::ShownNumber() const { return std::clamp(int{m_shownValue}, kLowestShown, kHighestShown); }

// The places follow the number pattern "0\,0\,0": the last two digits of the magnitude in the
// two right places, everything above them in the left place, with leading zeros, and a minus
// sign in the left place for a negative number. Held to -199 .. 999 first, the left part is
// always one digit or -1 and every place has a picture.
void Counter::ShowValue() {
    const int shown = std::clamp(int{m_Value}, kLowestShown, kHighestShown);
    const int magnitude = shown < 0 ? -shown : shown;
    ShowDigit(0, static_cast<int16_t>(shown / 100));  // -150 gives -1, -5 gives 0
    ShowDigit(1, static_cast<int16_t>(magnitude / 10 % 10));
    ShowDigit(2, static_cast<int16_t>(magnitude % 10));
    if (m_Value < 0) ShowDigit(0, kMinusDigit);
    m_shownValue = m_Value;
    UpdateAccessibleName();
}

void Counter::ShowDigit(int position, int16_t digit) {
    const int picture = digit == kMinusDigit ? artwork::digit::kMinus : artwork::digit::kZero + digit;
    const int element = ElementOf(position);
    m_imgCounter->SetPicture(element, picture);
    // A digit element takes the size of its picture.
    const QSize size = surface::LoadBitmap(picture).size();
    const QRect rect = m_imgCounter->Geometry(element);
    if (rect.size() != size)
        m_imgCounter->Move(element, rect.left(), rect.top(), size.width(), size.height());
}

// One step of the tick. Only exact equality after a step ends a run, so a down count that
// starts at 0 or below, or an up count that starts above 999, runs on; at the 16-bit limits the
// value holds instead of overflowing.
void Counter::Tick() {
    if (m_ReverseTimer) {
        setValue(fuse::Saturate16(m_Value - 1));
        if (m_Value == 0) {
            setTimerEnabled(false);
            emit TimerEvent(0);
        }
    } else {
        setValue(fuse::Saturate16(m_Value + 1));
        if (m_Value == kHighestShown) {
            setTimerEnabled(false);
            emit TimerEvent(1);
        }
    }
}

void Counter::UpdateAccessibleName() {
    if (!m_accessibleName) return;
    const QString name = m_accessibleName(ShownNumber());
    if (name != accessibleName()) setAccessibleName(name);
}

void Counter::InitProperties() {
    setValue(0);
    m_TimerEnabled = false;
    m_ReverseTimer = false;
}

// Restoring copies the stored values without redrawing the digits or switching the tick: the
// display keeps what it showed until Value is next set, the tick stays off until TimerEnabled
// is next set.
void Counter::ReadProperties(const surface::PropertyBag& bag) {
    m_Value = fuse::Saturate16(bag.ReadProperty(kValueKey, 0).toInt());
    m_TimerEnabled = bag.ReadFlag(kTimerEnabledKey, false);
    m_ReverseTimer = bag.ReadFlag(kReverseTimerKey, false);
}

void Counter::WriteProperties(surface::PropertyBag& bag) const {
    bag.WriteProperty(kValueKey, int{m_Value}, 0);
    bag.WriteFlag(kTimerEnabledKey, m_TimerEnabled, false);
    bag.WriteFlag(kReverseTimerKey, m_ReverseTimer, false);
}

void Counter::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    ClearSurface(painter, rect());
    // One sunken ring whose corners where the colours meet keep the background.
    surface::Bevel frame = surface::Sunken(1);
    frame.openCorners = true;
    surface::PaintBevel(painter, kWidth, kHeight, frame);
    m_imgCounter->Paint(painter, event->rect());
}

#include "moc_counter.cpp"
