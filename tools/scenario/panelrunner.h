// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Runs a scenario against the real game panel: its playfield, its status strip and the timer.
#pragma once

#include "scenariorunner.h"

#include <QMetaObject>

#include <ostream>
#include <span>
#include <string>
#include <vector>

class MainPart;

namespace scenario {

// The playfield's commands and output lines, with a new game (`field`) and the hint going
// through the panel, and the panel's own commands: `face`, `facedown`, `faceup`, `tick N` and
// `snap FILE`. The panel's events are printed as it raises them to its owner ("panel ..."), and
// `show` adds the counters, the face and the panel's size to the state line.
class PanelRunner : public ScenarioRunner {
public:
    PanelRunner(MainPart& panel, std::ostream& out);
    ~PanelRunner() override;

protected:
    std::span<const CommandShape> Commands() const override;
    std::string Execute(const Command& command) override;
    void ShowMoreState() override;

private:
    std::string Snap(const std::string& file);

    MainPart& m_panel;
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace scenario
