// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "grid.h"

#include "checked.h"
#include "picturearray.h"
#include "pictureids.h"
#include "screen.h"
#include "tilerules.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QString>

#include <algorithm>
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

// The window system cannot make a widget larger than this; a larger required size is clamped.
int WidgetPixels(int32_t twips, int32_t twipsPerPixel) {
    return std::clamp(surface::PixelsFromTwips(twips, twipsPerPixel), 0, QWIDGETSIZE_MAX);
}

}  // namespace

// Connects the rules to this widget: picture changes go to the tile elements, news goes out as
// the widget's signals.
class Grid::RulesOwner : public playfield::TileRulesOwner {
public:
    explicit RulesOwner(Grid& grid) : m_grid(grid) {}

    void PictureChanged(int16_t TileID, int16_t Picture) override {
        if (m_grid.m_imgCell->Exists(TileID)) m_grid.m_imgCell->SetPicture(TileID, Picture);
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
    // Watches the widget's own events ahead of the element array (the filter installed last
    // runs first), so that mouse input reaching a disabled field is dropped before it becomes
    // a report.
    installEventFilter(this);

    setAccessibleName(tr("Playing field"));
}

Grid::~Grid() = default;

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && !isEnabled()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return true;
            default:
                break;
        }
    }
    return surface::CompositeControl::eventFilter(watched, event);
}

int32_t Grid::TilesFlagged() const { return m_rules->TilesFlagged(); }
int32_t Grid::TilesQuestioned() const { return m_rules->TilesQuestioned(); }
int32_t Grid::TilesExposed() const { return m_rules->TilesExposed(); }

int32_t Grid::Rows() const { return m_Rows; }

void Grid::setRows(int32_t New_Rows) {
    m_Rows = std::max(New_Rows, kMinSide);
    const double tileHeight = static_cast<double>(m_imgCell->Height(0)) * m_twipsPerPixelY;
    m_requiredHeight = fuse::RoundToInt32(tileHeight * m_Rows + 6.0 * m_twipsPerPixelY);
    ApplyRequiredSize();
    PropertyChanged(kRows);
}

int32_t Grid::Cols() const { return m_Cols; }

void Grid::setCols(int32_t New_Cols) {
    m_Cols = std::max(New_Cols, kMinSide);
    const double tileWidth = static_cast<double>(m_imgCell->Width(0)) * m_twipsPerPixelX;
    m_requiredWidth = fuse::RoundToInt32(tileWidth * m_Cols + 6.0 * m_twipsPerPixelX);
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

    setEnabled(true);  // also describes the new field to assistive tools
    emit Resize();
    emit GridEvent(0, playfield::code::kNewField);
}

bool Grid::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void Grid::setEnabled(bool New_Enabled) {
    QWidget::setEnabled(New_Enabled);
    PropertyChanged(kEnabled);
    UpdateDescription();
}

void Grid::UpdateDescription() {
    QString text = tr("%1 by %2 tiles, %3 bombs").arg(m_rules->Board().Rows()).arg(m_rules->Board().Cols());
    text = text.arg(m_rules->Board().Bombs());
    if (!Enabled()) text += tr(", game over");
    setAccessibleDescription(text);
}

void Grid::Hint(int16_t DoHint) { m_rules->Hint(DoHint); }

void Grid::imgCell_MouseDown(int Index, int16_t Button, int16_t Shift, float X, float Y) {
    if (!m_rules->HoldsTile(Index)) return;
    m_rules->MouseDown(static_cast<int16_t>(Index), Button, Shift, X, Y);
}

void Grid::imgCell_MouseUp(int Index, int16_t Button, int16_t Shift, float X, float Y) {
    if (!m_rules->HoldsTile(Index)) return;
    m_rules->MouseUp(static_cast<int16_t>(Index), Button, Shift, X, Y);
}

void Grid::imgCell_Click(int Index) {
    if (!m_rules->HoldsTile(Index)) return;
    emit Click();
}

int Grid::ShownPicture(int TileID) const { return m_rules->ShownPicture(TileID); }

const cGrid& Grid::Board() const { return m_rules->Board(); }
void Grid::setFixedBombs(std::optional<std::vector<int16_t>> ids) { m_rules->setFixedBombs(std::move(ids)); }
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
    // Restored directly: the restored state is not a change.
    QWidget::setEnabled(bag.ReadFlag(kEnabled, kDefaultEnabled));
    UpdateDescription();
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
    const int w = width();
    const int h = height();
    QPainter painter(this);
    // What the tile picture covers is not cleared first: a full paint is then one blit.
    for (const QRect& rect : QRegion(event->rect()).subtracted(m_imgCell->PaintedArea()))
        ClearSurface(painter, rect);

    // A sunken frame of three rings: dark grey top and left, white bottom and right, each line
    // drawn to one pixel beyond its last point. The innermost bottom line stops one pixel short;
    // that pixel belongs to the outermost right line of the same colour.
    for (int k = 0; k < kFrameRings; ++k) Line(painter, 0, k, w - k, k, surface::kDarkGrey);
    for (int k = 0; k < kFrameRings; ++k) Line(painter, k, 0, k, h - k, surface::kDarkGrey);
    for (int k = 0; k < kFrameRings; ++k) {
        const int end = k == kFrameRings - 1 ? w - 1 : w;
        Line(painter, k + 1, h - 1 - k, end, h - 1 - k, surface::kWhite);
    }
    for (int k = 0; k < kFrameRings; ++k) Line(painter, w - 1 - k, k + 1, w - 1 - k, h, surface::kWhite);

    m_imgCell->Paint(painter, event->rect());
}
