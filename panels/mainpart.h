// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The game panel: the status strip on top, the playfield below it, in a raised frame.
#pragma once

#include "control.h"
#include "propertybag.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class Grid;
class QFocusEvent;
class QKeyEvent;
class QPaintEvent;
class QResizeEvent;
class TopPart;

// The one place where the playfield and the status strip meet. It turns the playfield's events
// into bomb-counter updates, face changes and timer starts and stops, starts new games (BuildGrid,
// and a click on the face), and passes on what its owner needs: Resize after the field was
// rebuilt and the panel fitted to it, the timer's TimerEvent, and every GridEvent and MouseDown
// after the panel has acted on it.
//
// Geometry in pixels: TopPart1 at (6, 6) as wide as Grid1 and 37 high, Grid1 at (6, 49); the
// panel is (Grid1 width + 12) x (Grid1 height + 55), so a 9 x 9 field (150 x 150) gives 162 x 205.
// The panel keeps that size: any other resize is undone.
class MainPart : public surface::CompositeControl {
    Q_OBJECT
public:
    explicit MainPart(QWidget* parent = nullptr);

    // The field size of the next build, forwarded to Grid1; setting one does not start a game.
    int32_t Rows() const;
    void setRows(int32_t New_Rows);
    int32_t Cols() const;
    void setCols(int32_t New_Cols);
    int32_t Bombs() const;
    void setBombs(int32_t New_Bombs);

    // The timer, forwarded to TopPart1; each setter marks its key changed.
    bool ReverseTimer() const;
    void setReverseTimer(bool New_ReverseTimer);
    int32_t TimerValue() const;
    void setTimerValue(int32_t New_TimerValue);  // fuse::OverflowError outside 16 bits
    bool TimerEnabled() const;
    void setTimerEnabled(bool New_TimerEnabled);
    // The face picture id (401 .. 405); it cannot be read back.
    void setSmilyFace(int32_t New_SmilyFace);

    // A new game. Each argument is either not given (an invalid QVariant) or a number or a text
    // holding a number, converted by surface::ToLong; the given ones are applied in the order rows,
    // columns, bombs, each converted just before it is applied. A conversion error reaches the
    // caller, the arguments applied before it stay, and no field is built. Errors of the board
    // build reach the caller too.
    void BuildGrid(const QVariant& Rows = {}, const QVariant& Cols = {}, const QVariant& Bombs = {});

    void StartTimer();
    void StopTimer();
    // Grid1's hint (DoHint false flashes a safe tile, true (-1) uncovers it), then one second on
    // the timer, whether or not it runs. A click on the face while the hint is under way starts
    // its new game when the hint has finished.
    void Hint(int16_t DoHint);
    // Says TEXT to the screen reader once (a text through tr(), as the player hears it): the one
    // way any part of the game speaks, forwarded to Grid1's Announce, which says it on the cursor
    // tile's cell, now or, while a menu or dialog has the focus, as soon as the field has it again.
    void Announce(const QString& text);
    // Says the bombs left and the time as the strip shows them ("Bombs left: 9, time: 12
    // seconds"); the B key does it while the focus is in the panel.
    void SayStrip();

    // Logic fields from the next new game on, and whether the current field is one (Grid).
    void setLogicFields(bool New_LogicFields);
    bool LogicFields() const;
    bool LogicField() const;

    TopPart* TopPart1() const { return m_TopPart1; }
    Grid* Grid1() const { return m_Grid1; }

    void InitProperties() override;
    void ReadProperties(const surface::PropertyBag& bag) override;
    void WriteProperties(surface::PropertyBag& bag) const override;

signals:
    void Resize();
    void TimerEvent(int32_t TimerEvents);
    void GridEvent(int32_t TileID, int32_t GridEvents);
    // Every press on the field, passed on after the panel has acted on it (the first press on a
    // new field has started the timer): the owner tells from it when a game begins.
    void MouseDown(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y);
    // Grid1's report of a logic-field layout, passed on unchanged.
    void FieldLaidOut(int32_t TileID, bool Logic);

protected:
    // The panel holds the keyboard focus for a finished field (see Grid::HasReadingFocus).
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadTwipsPerPixel();
    void FitToChildren();
    void ShowBombsLeft(long long count);
    void NewGameOfSameSize();

    void Grid1_GridEvent(int32_t TileID, int32_t GridEvents);
    void Grid1_MouseDown(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y);
    void Grid1_MouseUp(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y);
    void Grid1_Resize();
    void TopPart1_Click();

    int32_t m_twipsPerPixelX = 15;
    int32_t m_twipsPerPixelY = 15;
    TopPart* m_TopPart1 = nullptr;
    Grid* m_Grid1 = nullptr;
    int m_hintDepth = 0;            // > 0 while Grid1's hint runs
    bool m_newGamePending = false;  // a face click that arrived during the hint
};
