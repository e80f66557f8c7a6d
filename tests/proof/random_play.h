// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Random play against invariants: whole games driven through the real game panel, with every
// step followed by a check of what must always hold. Sessions are generated from a seed, so a
// failure is reproduced by its seed alone, and a failing session is shrunk to the shortest step
// list that still fails, printed as a scenario file for the runner.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class MainPart;
class cCell;
class cGrid;
class Grid;

namespace proof {

struct Field {
    int rows = 8;
    int cols = 8;
    std::vector<int16_t> bombs;  // tile ids, as the board places them
};

enum class Kind {
    NewField,       // a new game of another size, with the bombs on exactly `field.bombs`
    Down,           // a press report of tile element `tile`
    Up,             // a release report of tile element `tile`
    Click,          // a click report of tile element `tile`
    Hint,           // the panel's Hint, with DoHint true when `doHint` is set
    Face,           // a press, a release and a click of the left button on the face
    Tick,           // one tick of the timer counter's one-second timer
    DisabledPress,  // a real left press and release through the window on a disabled field
};

struct Step {
    Kind kind = Kind::Tick;
    int tile = 0;
    int16_t button = 0;
    int16_t shift = 0;
    bool doHint = false;
    Field field;
};

// The step list as lines of a scenario file (the runner's commands), ending with `show`.
std::string ToScenario(const std::vector<Step>& steps);

// Drives one game panel and checks the invariants after every step.
class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs one step as the window system would deliver it (tile reports do not reach a disabled
    // field) and checks the invariants. Returns the first broken invariant, or nothing.
    std::optional<std::string> Run(const Step& step);

    MainPart& Panel() { return *m_panel; }
    bool FieldEnabled() const;
    bool Lost() const { return m_lost; }
    bool Won() const { return m_wins > 0; }

private:
    class Watcher;
    std::optional<std::string> Check();
    std::optional<std::string> CheckTile(const Grid& grid, const cCell& cell, bool on);
    int BombCount(const cGrid& board, int16_t TileID);
    void Apply(const Step& step);

    std::unique_ptr<MainPart> m_panel;
    std::unique_ptr<Watcher> m_watcher;
    std::string m_eventError;  // an invariant broken inside an event handler
    bool m_lost = false;
    int m_wins = 0;
    bool m_pressed = false;  // a press reached the enabled field since the last build
    int64_t m_placed = 0;    // flags placed since the last build (code::kFlagged)
    int64_t m_turned = 0;    // flags turned into question marks since the last build (code::kQuestioned)
    // Pressed looks. While a button is held, the tiles around the press may show the pressed
    // look; the release that ends the press restores them. A second press while one is held, a
    // hint that uncovers while one is held, or a release that the disabled field never receives
    // ends the press without that restore, so those tiles may keep the pressed look until they
    // change again.
    std::set<int16_t> m_held;        // buttons pressed and not yet released
    std::set<int> m_pressedNow;      // tiles around the presses of the current hold
    std::set<int> m_mayStayPressed;  // tiles of earlier holds that ended without the restore
    bool m_pressCutShort = false;
    std::vector<int8_t> m_counts;  // bombs around each tile of the field, -1 until asked

    friend class Watcher;
};

// Statistics of a batch, for the report the test prints.
struct Totals {
    int64_t sessions = 0;
    int64_t games = 0;
    int64_t steps = 0;
    int64_t wins = 0;
    int64_t losses = 0;
    int64_t largest = 0;  // tiles of the largest field played
    int64_t flashes = 0;  // hints that flash a tile rather than uncover it (each pauses 200 ms)
};

// Generates and runs the session of this seed: a few fields, each played by a random player
// that presses, releases, chords, flags, asks for hints, clicks the face, lets the timer tick
// and starts new fields. `maxSteps` bounds the session. On a failure, returns the steps run so
// far (the last one failed) and the message.
struct SessionResult {
    std::vector<Step> steps;
    std::optional<std::string> failure;
};
SessionResult RunSession(uint64_t seed, int64_t maxSteps, Totals& totals);

// Replays a step list on a fresh panel; the first broken invariant, or nothing.
std::optional<std::string> Replay(const std::vector<Step>& steps);

// Replays a step list on a fresh panel and returns what the field shows at the end, one line
// per row: "row" and the picture id of each tile, as the scenario runner's `show` prints it.
std::string FinalRows(const std::vector<Step>& steps);

// The shortest list found (by removing chunks, then single steps) that still fails.
std::vector<Step> Shrink(std::vector<Step> steps, double seconds);

}  // namespace proof
