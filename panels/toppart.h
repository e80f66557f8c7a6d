// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The status strip above the field: the bomb counter at the left, the game timer at the right
// and the face button in the middle.
#pragma once

#include "control.h"
#include "propertybag.h"

#include <cstdint>

class Counter;
class QPaintEvent;
class QResizeEvent;

namespace surface {
class PictureArray;
}

// Keeps no game state of its own: every property and method forwards to one of its children,
// and the face click and the timer's end of run go up to the owner as Click and TimerEvent.
// The strip is always 37 pixels high; its owner sets its width, and at every resize the timer
// is placed 6 pixels in from the right edge and the face is centred.
class TopPart : public surface::CompositeControl {
    Q_OBJECT
public:
    explicit TopPart(QWidget* parent = nullptr);

    // The counters' values. Setting converts to 16 bits: a value outside -32768 .. 32767 is a
    // fuse::OverflowError and the counter keeps its old value.
    int32_t BombCount() const;
    void setBombCount(int32_t New_BombCount);
    int32_t TimerValue() const;
    void setTimerValue(int32_t New_TimerValue);

    bool TimerEnabled() const;
    void setTimerEnabled(bool New_TimerEnabled);
    bool ReverseTimer() const;
    void setReverseTimer(bool New_ReverseTimer);

    // Shows the face picture with this id; an id the artwork set lacks throws
    // surface::UnknownPictureError and the face keeps its picture. The face's accessible name
    // follows: "You won in N seconds" (N the timer's value now) with the sunglasses, "You lost"
    // with the dead face, "New game" otherwise.
    void setSmilyFace(int32_t New_SmilyFace);
    // The face picture id shown now.
    int32_t ShownFace() const;

    void StartTimer();
    void PauseTimer();
    // Shows 000 on the timer; whether it ticks is left as it was.
    void ResetTimer();
    // Adds to the timer without ending a run or raising an event, whatever the sum. The sum
    // holds at the 16-bit limits instead of failing.
    void IncrementTimer(int32_t IncrementBy);

    Counter* cntBombs() const { return m_cntBombs; }
    Counter* cntTimer() const { return m_cntTimer; }
    // The face's place in the strip, in pixels.
    QRect FaceGeometry() const;

    // Handlers of the face element's reports; the window-system layer and the scenario runner
    // call these. Any button pressed shows the pressed face, any release the smile; a click (a
    // left press and release on the face) raises Click.
    void imgSmily_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void imgSmily_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void imgSmily_Click();

    void InitProperties() override;
    void ReadProperties(const surface::PropertyBag& bag) override;
    void WriteProperties(surface::PropertyBag& bag) const override;

signals:
    void Click();
    void TimerEvent(int32_t TimerEvents);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void ReadTwipsPerPixel();

    int32_t m_twipsPerPixelX = 15;
    int32_t m_twipsPerPixelY = 15;
    Counter* m_cntBombs = nullptr;
    Counter* m_cntTimer = nullptr;
    surface::PictureArray* m_imgSmily = nullptr;
    // A mouse-transparent child over the face: the face's accessible object, named "New game",
    // or after a game "You won in N seconds" or "You lost".
    QWidget* m_faceAccessible = nullptr;
};
