// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "scenariorunner.h"

#include "cgrid.h"
#include "grid.h"
#include "picturearray.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <exception>

namespace scenario {

ScenarioRunner::ScenarioRunner(Grid& grid, std::ostream& out) : m_grid(grid), m_out(out) {
    m_connections.push_back(
        QObject::connect(&grid, &Grid::GridEvent, &grid, [this](int32_t TileID, int32_t GridEvents) {
            m_out << "grid GridEvent " << TileID << ' ' << GridEvents << '\n';
        }));
    m_connections.push_back(QObject::connect(
        &grid, &Grid::MouseDown, &grid, [this](int32_t TileID, int16_t Button, int16_t Shift, float, float) {
            m_out << "grid MouseDown " << TileID << ' ' << Button << ' ' << Shift << '\n';
        }));
    m_connections.push_back(QObject::connect(
        &grid, &Grid::MouseUp, &grid, [this](int32_t TileID, int16_t Button, int16_t Shift, float, float) {
            m_out << "grid MouseUp " << TileID << ' ' << Button << ' ' << Shift << '\n';
        }));
    m_connections.push_back(
        QObject::connect(&grid, &Grid::Resize, &grid, [this] { m_out << "grid Resize\n"; }));
    m_connections.push_back(
        QObject::connect(&grid, &Grid::Click, &grid, [this] { m_out << "grid Click\n"; }));
}

ScenarioRunner::~ScenarioRunner() {
    for (const QMetaObject::Connection& connection : m_connections) QObject::disconnect(connection);
}

std::span<const CommandShape> ScenarioRunner::Commands() const { return GridCommands(); }

int ScenarioRunner::Run(std::istream& in, std::ostream& err) {
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        const ParsedLine parsed = ParseLine(line, Commands());
        std::string error = parsed.error;
        if (parsed.kind == ParsedLine::Kind::Blank) continue;
        if (parsed.kind == ParsedLine::Kind::Command) error = RunCommand(parsed.command);
        if (!error.empty()) {
            m_out.flush();
            err << "line " << number << ": " << error << ": " << line << '\n';
            return 2;
        }
    }
    m_out.flush();
    return 0;
}

std::string ScenarioRunner::RunCommand(const Command& command) {
    try {
        return Execute(command);
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string ScenarioRunner::Execute(const Command& command) {
    const std::vector<int64_t>& a = command.args;
    if (command.name == "field") {
        std::vector<int16_t> bombs(a.begin() + 2, a.end());
        m_grid.setRows(static_cast<int32_t>(a[0]));
        m_grid.setCols(static_cast<int32_t>(a[1]));
        m_grid.setBombs(static_cast<int32_t>(bombs.size()));
        m_grid.setFixedBombs(std::move(bombs));
        m_grid.DrawGrid();
        return {};
    }
    if (command.name == "down" || command.name == "up" || command.name == "click") return Deliver(command);
    if (command.name == "key") return SendKey(command);
    if (command.name == "focus") {
        m_keyboard = true;
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&m_grid);
        QAccessibleInterface* focused = field ? field->focusChild() : nullptr;
        m_out << "focus " << (focused ? focused->text(QAccessible::Name).toStdString() : std::string("none"))
              << '\n';
        return {};
    }
    if (command.name == "hint") {
        m_grid.Hint(a[0] != 0 ? int16_t{-1} : int16_t{0});
        return {};
    }
    if (command.name == "show") {
        Show();
        return {};
    }
    return "no way to run '" + command.name + "'";
}

std::string ScenarioRunner::Deliver(const Command& command) {
    // The window system gives a disabled control no mouse input.
    if (!m_grid.isEnabled()) return {};
    const int64_t id = command.args[0];
    if (id < 1 || !m_grid.Elements().Exists(static_cast<int>(id)))
        return "the field has no tile element " + std::to_string(id);
    const int index = static_cast<int>(id);
    if (command.name == "click") {
        m_grid.imgCell_Click(index);
        return {};
    }
    const auto button = static_cast<int16_t>(command.args[1]);
    const auto shift = static_cast<int16_t>(command.args[2]);
    if (command.name == "down")
        m_grid.imgCell_MouseDown(index, button, shift, 0.0f, 0.0f);
    else
        m_grid.imgCell_MouseUp(index, button, shift, 0.0f, 0.0f);
    return {};
}

// The key as the window system delivers it to the focused field: a press, a release, or both.
// A disabled field takes no keys (the widget drops them).
std::string ScenarioRunner::SendKey(const Command& command) {
    m_keyboard = true;
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(command.text));
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return "no key named '" + command.text + "'";
    const QKeyCombination combination = sequence[0];
    const Qt::Key key = combination.key();
    Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (key == Qt::Key_Enter) modifiers |= Qt::KeypadModifier;  // Enter is the keypad's key
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    if (command.mode != "up") {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&m_grid, &press);
    }
    if (command.mode != "down") {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(&m_grid, &release);
    }
    return {};
}

void ScenarioRunner::Show() {
    m_out << "state enabled=" << (m_grid.Enabled() ? 1 : 0) << " flagged=" << m_grid.TilesFlagged()
          << " questioned=" << m_grid.TilesQuestioned() << " exposed=" << m_grid.TilesExposed()
          << " size=" << m_grid.width() << 'x' << m_grid.height();
    if (m_keyboard)
        m_out << " cursor=" << m_grid.CursorTile() << " cursor_shown=" << (m_grid.CursorShown() ? 1 : 0);
    ShowMoreState();
    m_out << '\n';
    // The pictures the tile elements show, which is what the control paints.
    const cGrid& board = m_grid.Board();
    const surface::PictureArray& elements = m_grid.Elements();
    for (int row = 1; row <= board.Rows(); ++row) {
        m_out << "row";
        for (int col = 1; col <= board.Cols(); ++col) {
            const int id = (row - 1) * board.Cols() + col;
            m_out << ' ' << (elements.Exists(id) ? elements.Picture(id) : 0);
        }
        m_out << '\n';
    }
}

}  // namespace scenario
