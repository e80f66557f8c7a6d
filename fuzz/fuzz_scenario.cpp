// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A whole scenario of any text run by the scenario runner on a real game panel: every command,
// not only the line parser. At most kMaxLines lines are run; lines that would write a file
// (`snap`), build a field larger than the custom dialog allows or tick the timer more than 1 100
// times in all are left out, so that each input stays small (the board target covers the big
// fields). The run ends with status 0, or 2 and a reason; and after a run that went through, the
// panel shows a consistent game: the bomb counter shows the bombs less the flags counted, and a
// field still in play has counts that match its tiles and no uncovered bomb. The panel starts
// each input on the same field, so an input found here replays alone.
#include "qt_fuzz_support.h"

#include "cgrid.h"
#include "checked.h"
#include "grid.h"
#include "mainpart.h"
#include "panelrunner.h"
#include "scenarioline.h"
#include "toppart.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using fuzzsupport::Require;

namespace {

constexpr int kMaxLines = 48;

class Runner : public scenario::PanelRunner {
public:
    using PanelRunner::Commands;
    using PanelRunner::PanelRunner;
};

// Ticks in one input, all lines together: enough to run the timer past the 999 it stops at.
constexpr int64_t kMaxTicks = 1100;

bool Kept(const scenario::ParsedLine& line, int64_t& ticks) {
    if (line.kind != scenario::ParsedLine::Kind::Command) return true;
    const scenario::Command& command = line.command;
    if (command.name == "snap") return false;
    if (command.name == "field") {
        const int64_t rows = command.args[0], cols = command.args[1];
        return rows <= 24 && cols <= 30;
    }
    if (command.name == "tick") {
        if (command.args[0] > kMaxTicks - ticks) return false;
        ticks += command.args[0];
    }
    return true;
}

void CheckPanel(const MainPart& panel) {
    const Grid& grid = *panel.Grid1();
    const cGrid& board = grid.Board();
    int32_t flagged = 0, questioned = 0;
    bool bombUncovered = false;
    for (const cCell& cell : board) {
        flagged += fuse::IsSet(cell.Flagged());
        questioned += fuse::IsSet(cell.Questioned());
        bombUncovered = bombUncovered || (fuse::IsSet(cell.Exposed()) && fuse::IsSet(cell.Bomb()));
    }
    Require(panel.TopPart1()->BombCount() == grid.Bombs() - grid.TilesFlagged());
    // The reveal of a loss takes wrong flags off without changing the count, so the counts match
    // the tiles while the game is in play.
    if (grid.Enabled()) {
        Require(grid.TilesFlagged() == flagged && grid.TilesQuestioned() == questioned);
        Require(!bombUncovered);
    }
}

}  // namespace

// The hint's flash pauses 200 ms with QThread::msleep, which would make every input with a
// `hint 0` line take a fifth of a second. This program is linked with the call wrapped (see
// fuzz/CMakeLists.txt): the flash runs every step but the wait.
extern "C" void __wrap__ZN7QThread6msleepEm(unsigned long) {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // One panel for the whole run, as a player keeps one window; every input starts on the same
    // Beginner field, which also clears the timer, the face and any press the previous input
    // left. Its bombs stay fixed, so that a new game from the face repeats it.
    static MainPart& panel = *new MainPart;
    panel.Grid1()->setFixedBombs(std::vector<int16_t>{3, 12, 19, 24, 30, 37, 45, 50, 58, 63});
    panel.BuildGrid(8, 8, 10);
    std::ostringstream out, err;
    Runner runner(panel, out);

    std::string kept;
    int lines = 0;
    int64_t ticks = 0;
    for (size_t start = 0; start <= text.size() && lines < kMaxLines; ++lines) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (Kept(scenario::ParseLine(line, runner.Commands()), ticks)) (kept += line) += '\n';
        start = end + 1;
    }
    std::istringstream in(kept);
    const int status = runner.Run(in, err);
    Require(status == 0 || status == 2);
    Require((status == 2) == !err.str().empty());
    if (status == 2) Require(err.str().rfind("line ", 0) == 0);
    // A refused command stops the run and may leave the panel half changed, as its contract says
    // (a refused size keeps the sizes applied before the error and builds nothing).
    if (status == 0) CheckPanel(panel);
    return 0;
}
