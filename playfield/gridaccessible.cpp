// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "gridaccessible.h"

#include "cgrid.h"
#include "checked.h"
#include "grid.h"
#include "picturearray.h"
#include "pictureids.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace playfield {

namespace {

// The looks of a tile as words tell them apart: every picture that reads alike has one look.
enum Look : int {
    kNoTile = 0,
    kCovered,
    kEmpty,
    kFlagged,
    kQuestionMark,
    kBombLook,
    kExplodedBomb,
    kWrongFlag,
    kBombsAround,  // kBombsAround + n: n bombs around (1 to 8)
};

int LookOf(const Grid& grid, int TileID) {
    const int picture = grid.ShownPicture(TileID);
    if (picture > artwork::tile::kNumberBase && picture <= artwork::tile::kLastNumber)
        return kBombsAround + picture - artwork::tile::kNumberBase;
    switch (picture) {
        case artwork::tile::kOpen:
            // A covered tile shows the open look while a button is held on it.
            return fuse::IsSet(grid.Board().Item(static_cast<int16_t>(TileID)).Exposed()) ? kEmpty : kCovered;
        case artwork::tile::kFlag:
            return kFlagged;
        case artwork::tile::kQuestion:
        case artwork::tile::kPressedQuestion:
            return kQuestionMark;
        case artwork::tile::kBomb:
            return kBombLook;
        case artwork::tile::kExploded:
            return kExplodedBomb;
        case artwork::tile::kWrongFlag:
            return kWrongFlag;
        default:
            return kCovered;
    }
}

QString LookWords(int look) {
    if (look > kBombsAround) {
        const int count = look - kBombsAround;
        return Grid::tr("%n bomb(s) around", "a tile", count);
    }
    switch (look) {
        case kEmpty:
            return Grid::tr("empty", "a tile");
        case kFlagged:
            return Grid::tr("flagged", "a tile");
        case kQuestionMark:
            return Grid::tr("question mark", "a tile");
        case kBombLook:
            return Grid::tr("bomb", "a tile");
        case kExplodedBomb:
            return Grid::tr("exploded bomb", "a tile");
        case kWrongFlag:
            return Grid::tr("wrong flag", "a tile");
        default:
            return Grid::tr("covered", "a tile");
    }
}

bool HoldsTile(const Grid& grid, int TileID) { return TileID >= 1 && TileID <= grid.Board().Count(); }

// One tile's cell. It holds no state of its own: everything is read from the field when asked, so
// a cell stays right through every change of the tile and is invalid while the field is smaller
// than its id.
class TileAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleTextInterface {
public:
    TileAccessible(Grid* grid, int TileID) : m_grid(grid), m_id(TileID) {}

    bool isValid() const override { return m_grid && HoldsTile(*m_grid, m_id); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* table = parent();
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return QString();
        return TileName(*m_grid, m_id);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !m_grid->Elements().Exists(m_id)) return QRect();
        const QRect local = m_grid->Elements().Geometry(m_id);
        return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = m_grid->CursorTile() == m_id && m_grid->HasReadingFocus();
        s.disabled = !m_grid->isEnabled();
        s.invisible = !m_grid->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The cell's text: its name, and on the cursor tile the news said last (CellText). The news
    // is the one selection: Orca speaks an insertion that is also selected.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && HasNews()) {
            *startOffset = NewsOffset(*m_grid, m_id);
            *endOffset = characterCount();
        }
    }
    int selectionCount() const override { return HasNews() ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = Text();
        const int end = endOffset < 0 ? int(all.size()) : std::min(endOffset, int(all.size()));
        const int start = std::clamp(startOffset, 0, end);
        return all.mid(start, end - start);
    }
    // Boundaries are the whole text: a cell is read at once, never by word or line.
    QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                             int* endOffset) const override {
        *startOffset = *endOffset = 0;
        return QString();
    }
    QString textAfterOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                            int* endOffset) const override {
        *startOffset = *endOffset = characterCount();
        return QString();
    }
    QString textAtOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                         int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return Text();
    }
    int characterCount() const override { return int(Text().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_grid ? (m_id - 1) % Cols() : -1; }
    int rowIndex() const override { return m_grid ? (m_id - 1) / Cols() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int TileID() const { return m_id; }
    const Grid* Owner() const { return m_grid.data(); }

private:
    QString Text() const { return isValid() ? CellText(*m_grid, m_id) : QString(); }
    bool HasNews() const { return isValid() && m_grid->CursorTile() == m_id && !m_grid->News().isEmpty(); }

    int Cols() const { return m_grid->Board().Cols() > 0 ? m_grid->Board().Cols() : 1; }

    QPointer<Grid> m_grid;
    int m_id;
};

// The field: a table whose children are the tile cells in tile-id order (child i is tile i + 1).
// Cells are made when first asked for and kept until the field's widget goes away.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(Grid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridAccessible() override {
        for (QAccessible::Id id : m_cells)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return grid()->Board().Count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        const auto slot = static_cast<size_t>(index);
        if (slot >= m_cells.size()) m_cells.resize(slot + 1, 0);
        if (m_cells[slot] == 0)
            m_cells[slot] = QAccessible::registerAccessibleInterface(new TileAccessible(grid(), index + 1));
        return QAccessible::accessibleInterface(m_cells[slot]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* tile = dynamic_cast<const TileAccessible*>(child);
        if (!tile || tile->Owner() != grid() || !tile->isValid()) return -1;
        return tile->TileID() - 1;
    }
    QAccessibleInterface* focusChild() const override {
        const int cursor = grid()->CursorTile();
        return HoldsTile(*grid(), cursor) ? child(cursor - 1) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int element = grid()->Elements().ElementAt(grid()->mapFromGlobal(QPoint(x, y)));
        return HoldsTile(*grid(), element) ? child(element - 1) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return child(row * columnCount() + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return Grid::tr("Column %1").arg(column + 1); }
    QString rowDescription(int row) const override { return Grid::tr("Row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->Board().Cols(); }
    int rowCount() const override { return grid()->Board().Rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells read the field live, so a new field needs nothing here.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    Grid* grid() const { return static_cast<Grid*>(widget()); }

    mutable std::vector<QAccessible::Id> m_cells;  // index = tile id - 1; 0 until made
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("Grid") && object && object->isWidgetType())
        return new GridAccessible(static_cast<Grid*>(object));
    return nullptr;
}

// News is built and sent only while an assistive tool listens: without one, Qt would still
// look up (and make) the field's accessible interface for every event only to drop it.
void Announce(Grid& grid, int TileID, QAccessible::Event type) {
    if (!QAccessible::isActive() || !HoldsTile(grid, TileID)) return;
    // A cell is focused only while the field is: a focus event for it at any other time would
    // pull the screen reader away from where the keyboard focus is.
    if (type == QAccessible::Focus && !grid.HasReadingFocus()) return;
    QAccessibleEvent event(&grid, type);
    event.setChild(TileID - 1);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

QString TileName(const Grid& grid, int TileID) {
    if (!HoldsTile(grid, TileID)) return QString();
    const int cols = grid.Board().Cols();
    const int row = (TileID - 1) / cols + 1;
    const int col = (TileID - 1) % cols + 1;
    return Grid::tr("Row %1, column %2, %3").arg(row).arg(col).arg(LookWords(LookOf(grid, TileID)));
}

QString CellText(const Grid& grid, int TileID) {
    const QString name = TileName(grid, TileID);
    if (name.isEmpty() || grid.CursorTile() != TileID || grid.News().isEmpty()) return name;
    return Grid::tr("%1. %2", "a tile's name, then the news said on it").arg(name, grid.News());
}

int NewsOffset(const Grid& grid, int TileID) {
    return int(CellText(grid, TileID).size() - grid.News().size());
}

QString ReleaseNews(const Grid& grid, int TileID, int16_t Button, bool Chord, int Opened, int LookBefore) {
    if (!HoldsTile(grid, TileID)) return QString();
    if (Chord) {
        return Opened > 0 ? Grid::tr("chord: %n tile(s) opened", nullptr, Opened)
                          : Grid::tr("chord: nothing to open");
    }
    const int look = LookOf(grid, TileID);
    if (Button == 1 && Opened > 0) {
        if (look > kBombsAround)
            return Grid::tr("%L1", "the number a tile shows as it is uncovered").arg(look - kBombsAround);
        return Grid::tr("empty, %n tile(s) opened", nullptr, Opened);
    }
    if (Button == 2 && look != LookBefore) return LookWords(look);
    return QString();
}

int TileLook(const Grid& grid, int TileID) {
    return HoldsTile(grid, TileID) ? LookOf(grid, TileID) : kNoTile;
}

void InstallGridAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceCursor(Grid& grid, int TileID) { Announce(grid, TileID, QAccessible::Focus); }
void AnnounceTileName(Grid& grid, int TileID) { Announce(grid, TileID, QAccessible::NameChanged); }

// Orca 43 speaks an insertion into the focused cell's text that is also its selection: the news
// as CellText appends it. (It drops name and description changes of cells: Qt 6.4 sends them
// without the new text.)
void AnnounceNews(Grid& grid, int TileID) {
    if (!QAccessible::isActive() || !HoldsTile(grid, TileID) || !grid.HasReadingFocus()) return;
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleInterface* cell = field ? field->child(TileID - 1) : nullptr;
    if (!cell) return;
    QAccessibleTextInsertEvent event(cell, NewsOffset(grid, TileID), grid.News());
    QAccessible::updateAccessibility(&event);
}

void AnnounceNewField(Grid& grid) {
    if (!QAccessible::isActive()) return;
    QAccessibleTableModelChangeEvent event(&grid, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

}  // namespace playfield
