// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The three-digit counter: a signed number shown as three digit pictures, with a one-second
// tick that counts it up or down.
#pragma once

#include "control.h"
#include "propertybag.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QPaintEvent;

namespace surface {
class PictureArray;
class TickTimer;
}  // namespace surface

// Shows Value through the pattern "0\,0\,0" (three digit places with leading zeros, a negative
// number's minus sign on the leftmost place). The display holds at its ends: a value above 999
// shows 9, 9, 9 and a value below -199 shows minus, 9, 9. The tick saturates Value at the 16-bit
// limits, so a counter left running never fails.
//
// The counter is always 41 x 25 pixels, its digits at x 1, 14 and 27, y 1.
class Counter : public surface::CompositeControl {
    Q_OBJECT
public:
    explicit Counter(QWidget* parent = nullptr);

    static constexpr int kWidth = 41;
    static constexpr int kHeight = 25;

    // The saved layout: each property's key, its default and its description.
    static constexpr surface::LayoutProperty kValueProperty{"Value", 0, "Value being displayed"};
    static constexpr surface::LayoutProperty kTimerEnabledProperty{"TimerEnabled", 0,
                                                                   "If true starts a timer"};
    static constexpr surface::LayoutProperty kReverseTimerProperty{"ReverseTimer", 0, ""};
    static constexpr std::array<surface::LayoutProperty, 3> kSavedLayout{
        kValueProperty, kTimerEnabledProperty, kReverseTimerProperty};

    int16_t Value() const { return m_Value; }
    // Stores the number, marks "Value" changed and redraws all three places.
    void setValue(int16_t New_Value);

    bool TimerEnabled() const { return m_TimerEnabled; }
    // Stores the flag, marks "TimerEnabled" changed and switches the tick to match.
    void setTimerEnabled(bool New_TimerEnabled);

    bool ReverseTimer() const { return m_ReverseTimer; }
    // Counting down instead of up, from the next tick on.
    void setReverseTimer(bool New_ReverseTimer);

    // The one-second tick source; Fire() on it delivers one tick while it is switched on.
    surface::TickTimer* Timer1() const { return m_Timer1; }

    // The picture id shown at a place, 0 (leftmost) to 2; 0 before anything is shown.
    int DigitPicture(int position) const;

    // The accessible name follows the number the display shows (Value held to what the three
    // places can show: a timer past 999 reads 999): `name` makes it from that number, e.g.
    // "Bombs left: 9" or, through a plural, "Time: 1 second".
    void setAccessibleNamer(std::function<QString(int)> name);
    // The number the display shows.
    int ShownNumber() const;

    void InitProperties() override;
    void ReadProperties(const surface::PropertyBag& bag) override;
    void WriteProperties(surface::PropertyBag& bag) const override;

signals:
    // The end of a counting run, raised after the tick has been switched off: 1 when counting
    // up reached 999, 0 when counting down reached 0.
    void TimerEvent(int32_t TimerEvents);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowValue();
    void ShowDigit(int position, int16_t digit);
    void Tick();
    void UpdateAccessibleName();

    int16_t m_Value = 0;
    int16_t m_shownValue = 0;  // the value the places show, which a restore leaves behind
    bool m_TimerEnabled = false;
    bool m_ReverseTimer = false;
    surface::PictureArray* m_imgCounter = nullptr;
    surface::TickTimer* m_Timer1 = nullptr;
    std::function<QString(int)> m_accessibleName;
};
