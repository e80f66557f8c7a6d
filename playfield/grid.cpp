// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "grid.h"

#include "bevel.h"
#include "cgrid.h"
#include "checked.h"
#include "fieldcursor.h"
#include "gridaccessible.h"
#include "mousemasks.h"
#include "picturearray.h"
#include "pictureids.h"
#include "screen.h"
#include "tilerules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QString>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString kRows = Grid::kRowsProperty.Name();
const QString kCols = Grid::kColsProperty.Name();
const QString kBombs = Grid::kBombsProperty.Name();
const QString kEnabled = Grid::kEnabledProperty.Name();
constexpr int32_t kDefaultRows = Grid::kRowsProperty.Default;
constexpr int32_t kDefaultCols = Grid::kColsProperty.Default;
constexpr int32_t kDefaultBombs = Grid::kBombsProperty.Default;
constexpr bool kDefaultEnabled = Grid::kEnabledProperty.Default != 0;

constexpr int kMarginPixels = 3;
constexpr int kTemplateOffsetPixels = -17;
constexpr int kFrameRings = 3;
constexpr int kCursorInsetPixels = 2;  // the cursor's dotted rectangle lies this far inside the tile

// The window system cannot make a widget larger than this; a larger required size is clamped.
int WidgetPixels(int32_t twips, int32_t twipsPerPixel) {
    return std::clamp(surface::PixelsFromTwips(twips, twipsPerPixel), 0, QWIDGETSIZE_MAX);
}

// The twips one side of the field needs: `tiles` tiles of `tilePixels` each, and the margin at
// both ends.
int32_t SideTwips(int tilePixels, int32_t tiles, int32_t twipsPerPixel) {
    const double tileTwips = static_cast<double>(tilePixels) * twipsPerPixel;
    return fuse::RoundToInt32(tileTwips * tiles + 2.0 * kMarginPixels * twipsPerPixel);
}

// The cursor move a key stands for: arrows without modifiers, Home and End alone or with Ctrl.
std::optional<playfield::CursorStep> CursorStepOf(const QKeyEvent& event) {
    using playfield::CursorStep;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    switch (event.key()) {
        case Qt::Key_Left:
            if (plain) return CursorStep::Left;
            break;
        case Qt::Key_Right:
            if (plain) return CursorStep::Right;
            break;
        case Qt::Key_Up:
            if (plain) return CursorStep::Up;
            break;
        case Qt::Key_Down:
            if (plain) return CursorStep::Down;
            break;
        case Qt::Key_Home:
            if (plain) return CursorStep::RowStart;
            if (ctrl) return CursorStep::First;
            break;
        case Qt::Key_End:
            if (plain) return CursorStep::RowEnd;
            if (ctrl) return CursorStep::Last;
            break;
        default:
            break;
    }
    return std::nullopt;
}

// The mouse button a key stands for (left or right), or none. Shift may be held (it is reported
// as the mouse reports it); with Ctrl, Alt or Meta the key belongs to the window's shortcuts.
int16_t ButtonOf(int key) {
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return surface::button::kLeft;
        case Qt::Key_F:
        case Qt::Key_Menu:
            return surface::button::kRight;
        default:
            return surface::button::kNone;
    }
}

bool OnlyShift(Qt::KeyboardModifiers modifiers) {
    return (modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier) ? surface::shift::kShift : surface::shift::kNone;
}

}  // namespace

// Connects the rules to this widget: picture changes go to the tile elements, news goes out as
// the widget's signals.
class Grid::RulesOwner : public playfield::TileRulesOwner {
public:
    explicit RulesOwner(Grid& grid) : m_grid(grid) {}

    void PictureChanged(int16_t TileID, int16_t Picture) override {
        if (m_grid.m_imgCell->Exists(TileID)) m_grid.m_imgCell->SetPicture(TileID, Picture);
        if (TileID == m_grid.m_cursor) m_grid.CheckCursorName();
    }
    bool IsEnabled() const override { return m_grid.Enabled(); }
    void SetEnabled(bool New_Enabled) override { m_grid.setEnabled(New_Enabled); }
    void SetPointer(int Shape) override { surface::SetMousePointer(Shape); }
    void RaiseGridEvent(int32_t TileID, int32_t GridEvents) override {
        emit m_grid.GridEvent(TileID, GridEvents);
    }
    void RaiseMouseDown(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y) override {
        emit m_grid.MouseDown(TileID, Button, Shift, X, Y);
    }
    void RaiseMouseUp(int32_t TileID, int16_t Button, int16_t Shift, float X, float Y) override {
        emit m_grid.MouseUp(TileID, Button, Shift, X, Y);
    }
    void FieldLaidOut(int16_t TileID, bool Logic) override { emit m_grid.FieldLaidOut(TileID, Logic); }
    void Flash(int16_t) override {
        // Only paints and timers run here: a click cannot uncover the flashed tile and a
        // command cannot rebuild the field under it; such input is handled after the hint.
        surface::ProcessPendingEvents(false);
        surface::Pause(200);
    }

private:
    Grid& m_grid;
};

Grid::Grid(QWidget* parent)
    : surface::CompositeControl(parent),
      m_owner(std::make_unique<RulesOwner>(*this)),
      m_rules(std::make_unique<playfield::TileRules>(*m_owner)),
      m_imgCell(new surface::PictureArray(this)) {
    // Tiles never overlap: the field keeps one composed picture of them, so a paint is one blit.
    m_imgCell->SetComposed(true);
    m_twipsPerPixelY = surface::TwipsPerPixelY();
    m_twipsPerPixelX = surface::TwipsPerPixelX();
    // The template sits outside the visible area and fixes the tile size.
    m_imgCell->Move(0, kTemplateOffsetPixels, kTemplateOffsetPixels, artwork::tile::kSize,
                    artwork::tile::kSize);
    // Every tile starts covered: copies of the template start with that picture.
    m_imgCell->SetPicture(0, artwork::tile::kCovered);

    connect(m_imgCell, &surface::PictureArray::MouseDown, this, &Grid::imgCell_MouseDown);
    connect(m_imgCell, &surface::PictureArray::MouseUp, this, &Grid::imgCell_MouseUp);
    connect(m_imgCell, &surface::PictureArray::Click, this, &Grid::imgCell_Click);

    setFocusPolicy(Qt::StrongFocus);
    playfield::InstallGridAccessibility();
    setAccessibleName(tr("Playing field"));
}

Grid::~Grid() = default;

int32_t Grid::TilesFlagged() const { return m_rules->TilesFlagged(); }
int32_t Grid::TilesQuestioned() const { return m_rules->TilesQuestioned(); }
int32_t Grid::TilesExposed() const { return m_rules->TilesExposed(); }

int32_t Grid::Rows() const { return m_Rows; }

void Grid::setRows(int32_t New_Rows) {
    m_Rows = std::max(New_Rows, cGrid::kMinSide);
    m_requiredHeight = SideTwips(m_imgCell->Height(0), m_Rows, m_twipsPerPixelY);
    ApplyRequiredSize();
    PropertyChanged(kRows);
}

int32_t Grid::Cols() const { return m_Cols; }

void Grid::setCols(int32_t New_Cols) {
    m_Cols = std::max(New_Cols, cGrid::kMinSide);
    m_requiredWidth = SideTwips(m_imgCell->Width(0), m_Cols, m_twipsPerPixelX);
    ApplyRequiredSize();
    PropertyChanged(kCols);
}

int32_t Grid::Bombs() const { return m_Bombs; }

void Grid::setBombs(int32_t New_Bombs) {
    m_Bombs = New_Bombs;
    PropertyChanged(kBombs);
}

void Grid::ApplyRequiredSize() {
    // Fixed minimum and maximum sizes make the window system keep the required size; the
    // resize handler puts it back should anything get past them.
    if (m_requiredWidth > 0) setFixedWidth(WidgetPixels(m_requiredWidth, m_twipsPerPixelX));
    if (m_requiredHeight > 0) setFixedHeight(WidgetPixels(m_requiredHeight, m_twipsPerPixelY));
}

void Grid::resizeEvent(QResizeEvent* event) {
    surface::CompositeControl::resizeEvent(event);
    const int width = m_requiredWidth > 0 ? WidgetPixels(m_requiredWidth, m_twipsPerPixelX) : this->width();
    const int height =
        m_requiredHeight > 0 ? WidgetPixels(m_requiredHeight, m_twipsPerPixelY) : this->height();
    if (width != this->width() || height != this->height()) resize(width, height);
}

void Grid::DrawGrid() {
    surface::BusyPointer pointer;  // put back also when the board refuses a size
    m_rules->NewField(m_Rows, m_Cols, m_Bombs);
    // The board keeps the bomb count inside what the field can hold; from here on the count
    // the board placed is the field's bomb count.
    if (m_rules->Board().Bombs() != m_Bombs) setBombs(m_rules->Board().Bombs());

    const int16_t tileWidth = fuse::ToInt16(static_cast<long long>(m_imgCell->Width(0)) * m_twipsPerPixelX);
    const int16_t tileHeight = fuse::ToInt16(static_cast<long long>(m_imgCell->Height(0)) * m_twipsPerPixelY);

    // One repaint of the whole control instead of one per element. Tile n sits in row
    // (n - 1) / Cols and column (n - 1) % Cols; the elements of the previous field are reused.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    const int width = WidgetPixels(tileWidth, m_twipsPerPixelX);
    const int height = WidgetPixels(tileHeight, m_twipsPerPixelY);
    const int left = surface::PixelsFromTwips(kMarginPixels * m_twipsPerPixelX, m_twipsPerPixelX);
    const int top = surface::PixelsFromTwips(kMarginPixels * m_twipsPerPixelY, m_twipsPerPixelY);
    m_imgCell->LayOutGrid(m_rules->Board().Count(), std::max<int>(m_rules->Board().Cols(), 1),
                          QRect(left, top, width, height), artwork::tile::kCovered);
    setUpdatesEnabled(updates);
    if (updates) update();

    // A new field is in play, and assistive tools hear of its size.
    if (Enabled()) {
        PropertyChanged(kEnabled);
        UpdateDescription();
    } else {
        setEnabled(true);
    }
    // Keys held over the old field are let go with it, as a mouse capture is.
    m_heldKeys.clear();
    ++m_fields;
    const cGrid& board = m_rules->Board();
    MoveCursor(playfield::CentreTile(board.Rows(), board.Cols()), m_cursorShown);
    m_cursorLook = playfield::TileLook(*this, m_cursor);
    m_news.clear();
    setFocus(Qt::OtherFocusReason);
    playfield::AnnounceNewField(*this);
    m_cursorToSay = true;
    QueueSpeech();
    emit Resize();
    emit GridEvent(0, playfield::code::kNewField);
}

bool Grid::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void Grid::changeEvent(QEvent* event) {
    surface::CompositeControl::changeEvent(event);
    if (event->type() != QEvent::EnabledChange) return;
    if (!m_restoringEnabled) PropertyChanged(kEnabled);
    UpdateDescription();
    // A finished field stays where the player is: Qt takes the focus from a disabled control, so
    // the owner holds it for the field (ReadKey, ReadingFocusIn), and the field stays readable.
    QWidget* owner = parentWidget();
    if (!isEnabled() && owner && owner->isEnabled() && window()->isActiveWindow() &&
        QApplication::focusWidget() == nullptr) {
        // The cursor cell stays the screen reader's focus all the while. Qt has told the tools that
        // it lost the focus: it is focused again (Orca says nothing of a focus it has already), and
        // the news goes out after it as text added to the cell.
        m_handingOver = true;
        owner->setFocus(Qt::OtherFocusReason);
        m_handingOver = false;
        m_cellRefocused = true;
        QueueSpeech();
    }
}

bool Grid::HasReadingFocus() const {
    if (hasFocus()) return true;
    const QWidget* focus = QApplication::focusWidget();
    return !isEnabled() && focus && focus == parentWidget();
}

void Grid::ReadingFocusIn() {
    if (m_handingOver) return;
    m_cursorToSay = true;
    QueueSpeech();
}

bool Grid::ReadKey(QKeyEvent& event) {
    if (!HasReadingFocus() || !m_rules->HoldsTile(m_cursor)) return false;
    const std::optional<playfield::CursorStep> step = CursorStepOf(event);
    if (!step) return false;
    const cGrid& board = m_rules->Board();
    MoveCursor(playfield::StepCursor(m_cursor, board.Rows(), board.Cols(), *step), true);
    event.accept();
    return true;
}

// The text is built and handed on only when what it says changes: a new game of the same size
// reads as the one before.
void Grid::UpdateDescription() {
    const cGrid& board = m_rules->Board();
    const std::tuple<int, int, int, bool> described{board.Rows(), board.Cols(), board.Bombs(), !Enabled()};
    if (m_described == described) return;
    m_described = described;
    const QString text = Enabled() ? tr("%1 by %2 tiles, %n bomb(s)", nullptr, board.Bombs())
                                   : tr("%1 by %2 tiles, %n bomb(s), game over", nullptr, board.Bombs());
    setAccessibleDescription(text.arg(board.Rows()).arg(board.Cols()));
}

// The hint names its tile before the flash, so that the news goes out while the tile shows.
void Grid::Hint(int16_t DoHint) {
    const int tile = m_rules->HintTile();
    if (Enabled() && m_rules->HoldsTile(tile)) {
        const int cols = std::max<int>(m_rules->Board().Cols(), 1);
        Announce(tr("hint: row %1, column %2").arg((tile - 1) / cols + 1).arg((tile - 1) % cols + 1));
    }
    m_rules->Hint(DoHint);
}

void Grid::imgCell_MouseDown(int Index, int16_t Button, int16_t Shift, float X, float Y) {
    if (!m_rules->HoldsTile(Index)) return;
    emit TileReport(Index, Button, Shift, false);
    MoveCursor(Index, false);
    m_rules->MouseDown(static_cast<int16_t>(Index), Button, Shift, X, Y);
}

void Grid::imgCell_MouseUp(int Index, int16_t Button, int16_t Shift, float X, float Y) {
    if (!m_rules->HoldsTile(Index)) return;
    emit TileReport(Index, Button, Shift, true);
    const ReleaseStart start = BeforeRelease(Index);
    m_rules->MouseUp(static_cast<int16_t>(Index), Button, Shift, X, Y);
    CheckCursorName();
    SayRelease(start, Index, Button);
}

Grid::ReleaseStart Grid::BeforeRelease(int TileID) const {
    return {m_rules->lChordMode() == 2, m_rules->SafeTilesLeft(), playfield::TileLook(*this, TileID),
            m_fields};
}

// What a release did, said once: the game's end is left to the owners, who know the time and
// whether a name box follows; a release that built a new field says nothing of the old one.
void Grid::SayRelease(const ReleaseStart& start, int TileID, int16_t Button) {
    if (start.field != m_fields || !Enabled()) return;
    const int32_t opened = start.safeLeft - m_rules->SafeTilesLeft();
    Announce(playfield::ReleaseNews(*this, TileID, Button, start.chord, opened, start.look));
}

void Grid::imgCell_Click(int Index) {
    if (!m_rules->HoldsTile(Index)) return;
    emit Click();
}

int Grid::ShownPicture(int TileID) const { return m_rules->ShownPicture(TileID); }

const cGrid& Grid::Board() const { return m_rules->Board(); }
void Grid::setFixedBombs(std::optional<std::vector<int16_t>> ids) { m_rules->setFixedBombs(std::move(ids)); }
void Grid::setLogicFields(bool New_LogicFields) { m_rules->setLogicFields(New_LogicFields); }
bool Grid::LogicFields() const { return m_rules->LogicFields(); }
bool Grid::LogicField() const { return m_rules->LogicField(); }
void Grid::setLogicSeed(std::optional<uint64_t> seed) { m_rules->setLogicSeed(seed); }
const surface::PictureArray& Grid::Elements() const { return *m_imgCell; }

void Grid::InitProperties() {
    m_twipsPerPixelY = surface::TwipsPerPixelY();
    m_twipsPerPixelX = surface::TwipsPerPixelX();
    setRows(kDefaultRows);
    setCols(kDefaultCols);
    setBombs(kDefaultBombs);
    DrawGrid();
}

void Grid::ReadProperties(const surface::PropertyBag& bag) {
    setRows(bag.ReadProperty(kRows, kDefaultRows).toInt());
    setCols(bag.ReadProperty(kCols, kDefaultCols).toInt());
    setBombs(bag.ReadProperty(kBombs, kDefaultBombs).toInt());
    DrawGrid();
    // The restored state is not a change; the field is described once more either way.
    const bool enabled = bag.ReadFlag(kEnabled, kDefaultEnabled);
    if (enabled == Enabled()) {
        UpdateDescription();
    } else {
        m_restoringEnabled = true;
        setEnabled(enabled);
        m_restoringEnabled = false;
    }
}

void Grid::WriteProperties(surface::PropertyBag& bag) const {
    bag.WriteProperty(kRows, m_Rows, kDefaultRows);
    bag.WriteProperty(kCols, m_Cols, kDefaultCols);
    bag.WriteProperty(kBombs, m_Bombs, kDefaultBombs);
    bag.WriteFlag(kEnabled, Enabled(), kDefaultEnabled);
}

void Grid::paintEvent(QPaintEvent* event) {
    m_twipsPerPixelY = surface::TwipsPerPixelY();
    m_twipsPerPixelX = surface::TwipsPerPixelX();
    if (m_frame.size() != size()) {
        // The background and the frame, drawn once per size: the tiles are composed over them,
        // so that a paint of the control is a single blit.
        m_frame = QImage(size(), QImage::Format_RGB32);
        m_frame.fill(surface::kSilver);
        // A sunken frame of three rings; the innermost bottom line stops one pixel short, where
        // the outermost right line of the same colour draws that pixel.
        surface::Bevel frame = surface::Sunken(kFrameRings);
        frame.shortInnermostBottom = true;
        QPainter framePainter(&m_frame);
        surface::PaintBevel(framePainter, width(), height(), frame);
        framePainter.end();
        m_imgCell->SetBackground(m_frame);
    }
    QPainter painter(this);
    for (const QRect& rect : QRegion(event->rect()).subtracted(m_imgCell->PaintedArea()))
        painter.drawImage(rect, m_frame, rect);
    m_imgCell->Paint(painter, event->rect());

    // The cursor: a one-pixel dotted rectangle inside its tile, its dots alternately black and
    // white so that it shows on every tile picture. Each dot is a whole pixel square, crisp at
    // any integer device pixel ratio.
    const QRect cursor = CursorRect();
    if (!cursor.isEmpty() && cursor.intersects(event->rect())) {
        const auto dot = [&painter](int x, int y) {
            painter.fillRect(QRect(x, y, 1, 1), (x + y) % 2 == 0 ? Qt::black : Qt::white);
        };
        for (int x = cursor.left(); x <= cursor.right(); ++x) {
            dot(x, cursor.top());
            dot(x, cursor.bottom());
        }
        for (int y = cursor.top() + 1; y < cursor.bottom(); ++y) {
            dot(cursor.left(), y);
            dot(cursor.right(), y);
        }
    }
}

// The drawn cursor's rectangle, empty while it is hidden.
QRect Grid::CursorRect() const {
    if (!m_cursorShown || !m_rules->HoldsTile(m_cursor) || !m_imgCell->Exists(m_cursor)) return QRect();
    return m_imgCell->Geometry(m_cursor).adjusted(kCursorInsetPixels, kCursorInsetPixels, -kCursorInsetPixels,
                                                  -kCursorInsetPixels);
}

void Grid::MoveCursor(int32_t TileID, bool shown) {
    if (TileID == m_cursor && shown == m_cursorShown) return;
    update(CursorRect());
    const bool moved = TileID != m_cursor;
    m_cursor = TileID;
    m_cursorShown = shown;
    update(CursorRect());
    if (moved) {
        m_cursorLook = playfield::TileLook(*this, m_cursor);
        m_news.clear();
        m_cursorToSay = true;
        QueueSpeech();
    }
}

// Assistive tools hear of a change of the cursor tile's name, not of every picture change: the
// pressed look of a covered tile still reads "covered". The pressed look and an uncovered empty
// tile are the same picture, so a release checks the name again at its end.
void Grid::CheckCursorName() {
    const int look = playfield::TileLook(*this, m_cursor);
    if (look == m_cursorLook) return;
    m_cursorLook = look;
    playfield::AnnounceTileName(*this, m_cursor);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    if (isEnabled() && m_rules->HoldsTile(m_cursor)) {
        if (const std::optional<playfield::CursorStep> step = CursorStepOf(*event)) {
            const cGrid& board = m_rules->Board();
            MoveCursor(playfield::StepCursor(m_cursor, board.Rows(), board.Cols(), *step), true);
            event->accept();
            return;
        }
        if (PressButtonKey(*event)) return;
    }
    surface::CompositeControl::keyPressEvent(event);
}

void Grid::keyReleaseEvent(QKeyEvent* event) {
    if (ReleaseButtonKey(*event)) return;
    surface::CompositeControl::keyReleaseEvent(event);
}

// The press of a key that stands for a mouse button: the button's press on the cursor tile.
bool Grid::PressButtonKey(QKeyEvent& event) {
    const int16_t button = ButtonOf(event.key());
    if (button == surface::button::kNone || !OnlyShift(event.modifiers())) return false;
    event.accept();
    if (event.isAutoRepeat()) return true;
    // A second press of a key still held (its release went elsewhere) starts afresh; a second
    // key for a button already held is no new press.
    std::erase_if(m_heldKeys, [&event](const HeldKey& held) { return held.key == event.key(); });
    for (const HeldKey& held : m_heldKeys)
        if (held.Button == button) return true;
    MoveCursor(m_cursor, true);
    m_heldKeys.push_back({event.key(), button, m_cursor});
    const QRect tile = m_imgCell->Geometry(m_cursor);
    m_rules->MouseDown(static_cast<int16_t>(m_cursor), button, ShiftOf(event.modifiers()),
                       static_cast<float>(tile.width()) / 2, static_cast<float>(tile.height()) / 2);
    return true;
}

bool Grid::ReleaseButtonKey(QKeyEvent& event) {
    const int16_t button = ButtonOf(event.key());
    if (button == surface::button::kNone) return false;
    const auto it = std::find_if(m_heldKeys.begin(), m_heldKeys.end(),
                                 [&event](const HeldKey& held) { return held.key == event.key(); });
    if (it == m_heldKeys.end()) return false;
    event.accept();
    if (event.isAutoRepeat()) return true;
    const HeldKey held = *it;
    m_heldKeys.erase(it);
    ReleaseKey(held, ShiftOf(event.modifiers()));
    return true;
}

void Grid::ReleaseKey(const HeldKey& held, int16_t Shift) {
    if (!isEnabled() || !m_rules->HoldsTile(held.TileID)) return;
    const QRect tile = m_imgCell->Geometry(held.TileID);
    const ReleaseStart start = BeforeRelease(held.TileID);
    m_rules->MouseUp(static_cast<int16_t>(held.TileID), held.Button, Shift,
                     static_cast<float>(tile.width()) / 2, static_cast<float>(tile.height()) / 2);
    CheckCursorName();
    SayRelease(start, held.TileID, held.Button);
}

void Grid::focusInEvent(QFocusEvent* event) {
    surface::CompositeControl::focusInEvent(event);
    m_cursorToSay = true;
    QueueSpeech();
}

void Grid::Announce(const QString& text) {
    if (text.isEmpty()) return;
    m_waitingNews.append(text);
    m_lastNews = m_waitingNews.join(QLatin1Char(' '));
    QueueSpeech();
}

void Grid::QueueSpeech() {
    if (m_speechQueued) return;
    m_speechQueued = true;
    QMetaObject::invokeMethod(this, &Grid::SayNews, Qt::QueuedConnection);
}

// A focused cell is told with its news as part of its text (Orca reads both at once); news
// for a cell that already has the focus is told as text added to it. Without the focus nothing
// is told: the waiting texts are said at the next focus.
void Grid::SayNews() {
    m_speechQueued = false;
    if (!HasReadingFocus() || !m_rules->HoldsTile(m_cursor)) return;
    const bool news = !m_waitingNews.isEmpty();
    if (news) {
        m_news = m_waitingNews.join(QLatin1Char(' '));
        m_waitingNews.clear();
    }
    const bool refocused = std::exchange(m_cellRefocused, false);
    if (m_cursorToSay) {
        m_cursorToSay = false;
        playfield::AnnounceCursor(*this, m_cursor);
    } else {
        if (refocused) playfield::AnnounceCursor(*this, m_cursor);
        if (news) playfield::AnnounceNews(*this, m_cursor);
    }
}

// A key's release never reaches a field that has lost the focus; the held keys are let go now,
// as a button released away from its tile still ends its press.
void Grid::focusOutEvent(QFocusEvent* event) {
    surface::CompositeControl::focusOutEvent(event);
    m_news.clear();  // said already: the next focus reads the tile alone
    std::vector<HeldKey> held;
    held.swap(m_heldKeys);
    const uint64_t field = m_fields;
    for (const HeldKey& key : held) {
        if (field != m_fields) break;  // a handler built a new field
        ReleaseKey(key, 0);
    }
}

#include "moc_grid.cpp"
