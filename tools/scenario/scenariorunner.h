// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Runs a scenario, one command a line, against the real playfield control and prints the events
// it raises and the state it shows.
#pragma once

#include "scenarioline.h"

#include <QMetaObject>

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <vector>

class Grid;

namespace scenario {

// Drives a Grid the way the window-system layer does: `down`, `up` and `click` each hand one
// report of a tile element to the control's handlers (a report for a disabled control is not
// delivered, as the window system gives it no mouse input); `key` sends key events to the
// control and `focus` prints the accessible name of the cell assistive tools see focused. Every event the
// control raises while the commands run is printed as one line, as it is raised.
//
// The Grid may stand alone or sit inside a larger control; a runner for a larger host derives
// from this one and extends Commands() and Execute().
class ScenarioRunner {
public:
    ScenarioRunner(Grid& grid, std::ostream& out);
    virtual ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Runs every line of `in`. Returns 0, or 2 after writing to `err` which line stopped it and
    // why (an unknown or malformed line, or a command the control refused).
    int Run(std::istream& in, std::ostream& err);
    // Carries out one parsed command, as Run does for each line; returns why it failed (an
    // exception of the control included), or an empty text. For callers that pace the commands
    // themselves (a replay at its real speed).
    std::string RunCommand(const Command& command);

protected:
    virtual std::span<const CommandShape> Commands() const;
    // Carries out one parsed command; returns why it failed, or an empty text.
    virtual std::string Execute(const Command& command);

    Grid& grid() { return m_grid; }
    std::ostream& out() { return m_out; }
    // The `show` output: the control's state, then the picture id of every tile, row by row.
    void Show();
    // Further `key=value` fields of a host, each with a leading blank, printed at the end of the
    // `state` line.
    virtual void ShowMoreState() {}

private:
    std::string Deliver(const Command& command);
    std::string SendKey(const Command& command);

    Grid& m_grid;
    std::ostream& m_out;
    bool m_keyboard = false;  // a key or focus command has run: the state line shows the cursor
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace scenario
