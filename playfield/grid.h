// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The playfield control: the visible field of tiles, its size, its events and its frame.
#pragma once

#include "control.h"
#include "propertybag.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

class QFocusEvent;
class QKeyEvent;
class QPaintEvent;
class QResizeEvent;
class cGrid;

namespace surface {
class PictureArray;
}

namespace playfield {
class TileRules;
}

// A thin widget over the tile rules (playfield::TileRules, plain C++): it shows one picture
// element per tile (element n shows tile n, element 0 is the hidden template), turns the
// picture elements' press, release and click reports into calls on the rules, and raises the
// rules' news as signals. All game state lives in the rules and the board.
//
// Size: 16 x 16 pixels per tile inside a 3-pixel margin; only Rows and Cols change the size,
// any other resize is undone. The owner calls InitProperties() (created new) or
// ReadProperties() (from a saved layout) once after constructing it; either ends in DrawGrid.
//
// Enabled state: the widget's own (QWidget::setEnabled, however it is reached); false is "game
// over". A disabled field receives no mouse or key input from the window system, and every
// change marks "Enabled" changed and describes the field anew to assistive tools.
//
// Keyboard: one tile is the cursor tile, the centre tile of every new field, and the field takes
// the keyboard focus with every new field. The arrow keys move the cursor by one tile (stopping
// at the edges), Home and End to the ends of its row, Ctrl+Home and Ctrl+End to the first and the
// last tile; a mouse press on a tile moves it there. Space, Return and Enter are the left button
// and F and the Menu key the right one: the key's press and release reach the rules as the
// button's press and release on the cursor tile (with Shift as the mouse reports it), so they do
// exactly what the mouse does; auto-repeat does nothing. The cursor is drawn only after a field
// key and until the next mouse press on a tile. Assistive tools see the field as a table of tile
// cells whose focus follows the cursor (gridaccessible.h).
class Grid : public surface::CompositeControl {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    int32_t TilesFlagged() const;
    int32_t TilesQuestioned() const;
    int32_t TilesExposed() const;

    // The saved layout: each property's key, its default and its description.
    static constexpr surface::LayoutProperty kRowsProperty{"Rows", 8, "Number of Rows"};
    static constexpr surface::LayoutProperty kColsProperty{"Cols", 8, "Number of Columns"};
    static constexpr surface::LayoutProperty kBombsProperty{"Bombs", 10, "The number of Mines"};
    static constexpr surface::LayoutProperty kEnabledProperty{
        "Enabled", -1,
        "Returns/sets a value that determines whether an object can respond to user-generated events."};
    static constexpr std::array<surface::LayoutProperty, 4> kSavedLayout{kRowsProperty, kColsProperty,
                                                                         kBombsProperty, kEnabledProperty};

    // Rows and Cols are at least cGrid::kMinSide (a smaller value stores that); each resizes the
    // control at once but leaves the tiles as they are until the next DrawGrid. Bombs is stored
    // as given; DrawGrid replaces it with the number the board actually placed.
    int32_t Rows() const;
    void setRows(int32_t New_Rows);
    int32_t Cols() const;
    void setCols(int32_t New_Cols);
    int32_t Bombs() const;
    void setBombs(int32_t New_Bombs);

    // Builds a new field of Rows x Cols covered tiles with Bombs bombs, enables the control and
    // raises Resize, then GridEvent(0, 0). Errors of the board build reach the caller.
    void DrawGrid();

    // The field's own enabled state, whatever its parents' state.
    bool Enabled() const;

    // Points out one covered tile without a bomb: DoHint false flashes it, DoHint true (-1)
    // uncovers it as a left release would.
    void Hint(int16_t DoHint);

    // Handlers of the tile elements' reports; the window-system layer and the scenario runner
    // call these (the index is the tile id). A report for a tile the field does not hold is
    // ignored.
    void imgCell_MouseDown(int Index, int16_t Button, int16_t Shift, float X, float Y);
    void imgCell_MouseUp(int Index, int16_t Button, int16_t Shift, float X, float Y);
    void imgCell_Click(int Index);

    // The picture id tile TileID shows now (0 for a tile the field does not hold).
    int ShownPicture(int TileID) const;
    // The board of the current field, for reading.
    const cGrid& Board() const;
    // Reproducible fields (tests, the scenario runner, bug reports): every later DrawGrid places
    // the bombs on exactly these ids, until cleared with std::nullopt.
    void setFixedBombs(std::optional<std::vector<int16_t>> ids);
    // Logic fields from the next DrawGrid on (playfield::TileRules::setLogicFields); off by
    // default. LogicField tells whether the current field was laid out as one, and
    // FieldLaidOut(TileID, Logic) reports each layout at the press that made it.
    void setLogicFields(bool New_LogicFields);
    bool LogicFields() const;
    bool LogicField() const;
    // A fixed seed for the layouts, for tests and the scenario runner.
    void setLogicSeed(std::optional<uint64_t> seed);
    // The tile picture elements (element n is tile n), for tests and the runner.
    const surface::PictureArray& Elements() const;

    // The keyboard cursor's tile (0 before the first field), and whether it is drawn.
    int32_t CursorTile() const { return m_cursor; }
    bool CursorShown() const { return m_cursorShown; }

    // The one way the game speaks to a screen reader: Announce says TEXT (a tr() text the player
    // hears: "flagged", "hint: row 3, column 5") once, as news of the cursor tile. Orca speaks
    // what a focused cell adds to its text, so the text is added there; every text announced in
    // one turn of the event loop is said together, in order, after the window system's own news
    // of that turn. While the field does not have the keyboard focus (a menu or a dialog is open,
    // the window is inactive) the texts wait, and are said with the cursor tile's cell when the
    // field gets the focus back. Said news stays on the cell (braille, "where am I") until the
    // cursor moves or the field loses the focus. Cheap when no assistive tool listens.
    void Announce(const QString& text);
    // A finished (disabled) field cannot have the keyboard focus; its owner takes it instead, and
    // the field stays readable: HasReadingFocus is true while the field or, finished, its owner
    // has the focus; the owner hands on ReadingFocusIn when it gets the focus back and its keys
    // to ReadKey, which moves the cursor (and nothing else) and says whether it took the key.
    bool HasReadingFocus() const;
    void ReadingFocusIn();
    bool ReadKey(QKeyEvent& event);
    // The news the cursor tile's cell holds now (said), or empty.
    const QString& News() const { return m_news; }
    // The texts announced last, in one turn, whether said yet or still waiting; for tests and
    // the scenario runner.
    const QString& LastNews() const { return m_lastNews; }

    void InitProperties() override;
    void ReadProperties(const surface::PropertyBag& bag) override;
    void WriteProperties(surface::PropertyBag& bag) const override;

signals:
    void GridEvent(int32_t TileID, int32_t GridEvents);
    void MouseDown(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y);
    void Resize();
    void Click();
    void FieldLaidOut(int32_t TileID, bool Logic);
    // A press (Released false) or release report of a tile the field holds, raised before the
    // rules act on it, so that a listener (the game's recorder) sees the reports in the order
    // they arrived, ahead of everything they cause.
    void TileReport(int32_t TileID, int16_t Button, int16_t Shift, bool Released);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class RulesOwner;

    // A key standing for a mouse button, held down on the tile that took its press.
    struct HeldKey {
        int key;
        int16_t Button;
        int32_t TileID;
    };

    void ApplyRequiredSize();
    void UpdateDescription();
    void MoveCursor(int32_t TileID, bool shown);
    QRect CursorRect() const;
    void CheckCursorName();
    bool PressButtonKey(QKeyEvent& event);
    bool ReleaseButtonKey(QKeyEvent& event);
    void ReleaseKey(const HeldKey& held, int16_t Shift);
    // The cursor cell's focus and the announced texts go out together, one turn of the event
    // loop later (after Qt's own focus news, which would otherwise win): see Announce.
    void QueueSpeech();
    void SayNews();
    // What a release started from, and its news once it has ended (playfield::ReleaseNews).
    struct ReleaseStart {
        bool chord;
        int32_t safeLeft;  // bomb-free tiles not uncovered yet
        int look;
        uint64_t field;
    };
    ReleaseStart BeforeRelease(int TileID) const;
    void SayRelease(const ReleaseStart& start, int TileID, int16_t Button);

    int32_t m_twipsPerPixelX = 15;
    int32_t m_twipsPerPixelY = 15;
    int32_t m_requiredHeight = 0;
    int32_t m_requiredWidth = 0;
    std::unique_ptr<RulesOwner> m_owner;
    std::unique_ptr<playfield::TileRules> m_rules;
    surface::PictureArray* m_imgCell = nullptr;
    QImage m_frame;                   // the background and frame of the current size, behind the tiles
    bool m_restoringEnabled = false;  // ReadProperties restores the state: no change to mark
    int32_t m_Bombs = 10;
    int32_t m_Rows = 8;
    int32_t m_Cols = 8;
    int32_t m_cursor = 0;
    bool m_cursorShown = false;
    int m_cursorLook = 0;  // the cursor tile's look as assistive tools were last told it
    // What the accessible description last described: rows, columns, bombs, the game over.
    std::optional<std::tuple<int, int, int, bool>> m_described;
    std::vector<HeldKey> m_heldKeys;  // in the order of their presses
    uint64_t m_fields = 0;            // fields built so far
    QStringList m_waitingNews;        // announced, not said yet
    QString m_news;                   // said last, part of the cursor cell's text
    QString m_lastNews;
    bool m_speechQueued = false;
    bool m_cursorToSay = false;    // the cursor cell's focus is still to be told
    bool m_handingOver = false;    // the owner is taking the focus for the finished field
    bool m_cellRefocused = false;  // the cursor cell is focused anew after the hand-over
};
