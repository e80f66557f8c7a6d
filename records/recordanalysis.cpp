// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "recordanalysis.h"

#include "fieldcursor.h"
#include "tilerules.h"

#include <algorithm>
#include <string_view>

namespace records {

namespace {

// The tile rules' owner for a replay without a window: it keeps the enabled state and whether
// the field was lost, and ignores the pictures and the pointer.
class QuietOwner : public playfield::TileRulesOwner {
public:
    void PictureChanged(int16_t, int16_t) override {}
    bool IsEnabled() const override { return m_enabled; }
    void SetEnabled(bool New_Enabled) override { m_enabled = New_Enabled; }
    void SetPointer(int) override {}
    void RaiseGridEvent(int32_t, int32_t GridEvents) override {
        if (GridEvents == playfield::code::kLost) lost = true;
        if (GridEvents == playfield::code::kSolved) won = true;
        if (GridEvents == playfield::code::kNewField) lost = won = false;
    }
    void RaiseMouseDown(int32_t, int16_t, int16_t, float, float) override {}
    void RaiseMouseUp(int32_t, int16_t, int16_t, float, float) override {}
    void Flash(int16_t) override {}

    bool lost = false;
    bool won = false;

private:
    bool m_enabled = true;
};

// A key that stands for a mouse button, held on the tile that took its press.
struct HeldKey {
    std::string key;
    int16_t Button;
    int16_t TileID;
};

struct KeyName {
    std::string_view key;  // without the Shift+ prefix
    int16_t shift = 0;
};

KeyName SplitShift(std::string_view name) {
    constexpr std::string_view kShift = "Shift+";
    if (name.starts_with(kShift)) return {name.substr(kShift.size()), 1};
    return {name, 0};
}

int16_t ButtonOfKey(std::string_view key) {
    if (key == "Space" || key == "Return" || key == "Enter") return 1;
    if (key == "F" || key == "Menu") return 2;
    return 0;
}

std::optional<playfield::CursorStep> StepOfKey(std::string_view key) {
    using playfield::CursorStep;
    if (key == "Left") return CursorStep::Left;
    if (key == "Right") return CursorStep::Right;
    if (key == "Up") return CursorStep::Up;
    if (key == "Down") return CursorStep::Down;
    if (key == "Home") return CursorStep::RowStart;
    if (key == "End") return CursorStep::RowEnd;
    if (key == "Ctrl+Home") return CursorStep::First;
    if (key == "Ctrl+End") return CursorStep::Last;
    return std::nullopt;
}

// The record played on the rules, counting what each press did.
class Replay {
public:
    explicit Replay(const GameRecord& record) : m_rules(m_owner), m_record(record) {
        m_rules.setFixedBombs(record.BombIds);
        NewField();
    }

    void Play(GameAnalysis& analysis) {
        for (const RecordMove& move : m_record.Moves) Move(move.command, analysis);
    }
    RecordResult Result() const {
        if (m_owner.won) return RecordResult::Won;
        return m_owner.lost ? RecordResult::Lost : RecordResult::Abandoned;
    }

private:
    void NewField() {
        m_rules.NewField(m_record.Rows, m_record.Cols, static_cast<int32_t>(m_record.BombIds.size()));
        m_owner.SetEnabled(true);
        m_cursor = static_cast<int16_t>(playfield::CentreTile(m_record.Rows, m_record.Cols));
        m_held.clear();
    }

    void Move(const scenario::Command& command, GameAnalysis& analysis) {
        const std::string& name = command.name;
        if (name == "wait") analysis.Milliseconds += command.args[0];
        if (name == "face") NewField();
        if (name == "hint" && m_owner.IsEnabled())
            m_rules.Hint(command.args[0] != 0 ? int16_t{-1} : int16_t{0});
        if (!m_owner.IsEnabled()) return;  // a field over takes no presses
        if (name == "down") {
            m_cursor = static_cast<int16_t>(command.args[0]);
            Press(m_cursor, static_cast<int16_t>(command.args[1]), static_cast<int16_t>(command.args[2]));
        } else if (name == "up") {
            Release(static_cast<int16_t>(command.args[0]), static_cast<int16_t>(command.args[1]),
                    static_cast<int16_t>(command.args[2]), analysis);
        } else if (name == "key") {
            Key(command, analysis);
        }
    }

    // A press changes no count (the mark cycle and the uncovering run on the release).
    void Press(int16_t TileID, int16_t Button, int16_t Shift) {
        m_rules.MouseDown(TileID, Button, Shift, 0, 0);
    }

    void Release(int16_t TileID, int16_t Button, int16_t Shift, GameAnalysis& analysis) {
        const bool chord = m_rules.lChordMode() == 2;
        const int32_t safeLeft = m_rules.SafeTilesLeft();
        const int32_t flagged = m_rules.TilesFlagged();
        const int32_t questioned = m_rules.TilesQuestioned();
        const bool lost = m_owner.lost;
        m_rules.MouseUp(TileID, Button, Shift, 0, 0);
        const bool uncovered = m_rules.SafeTilesLeft() != safeLeft || m_owner.lost != lost;
        if (chord) {
            if (uncovered) ++analysis.ChordPresses;
        } else if (m_rules.TilesFlagged() != flagged || m_rules.TilesQuestioned() != questioned) {
            ++analysis.RightPresses;
        } else if (uncovered) {
            ++analysis.LeftPresses;
        }
    }

    // The playfield's keys: cursor steps, and the keys that stand for the buttons on the cursor
    // tile (a second key for a button already held is no new press).
    void Key(const scenario::Command& command, GameAnalysis& analysis) {
        const KeyName name = SplitShift(command.text);
        const bool press = command.mode != "up";
        const bool release = command.mode != "down";
        if (press) {
            if (const auto step = StepOfKey(command.text)) {
                m_cursor = static_cast<int16_t>(
                    playfield::StepCursor(m_cursor, m_record.Rows, m_record.Cols, *step));
            } else if (const int16_t button = ButtonOfKey(name.key)) {
                std::erase_if(m_held, [&](const HeldKey& held) { return held.key == name.key; });
                const bool busy = std::any_of(m_held.begin(), m_held.end(),
                                              [&](const HeldKey& held) { return held.Button == button; });
                if (!busy) {
                    m_held.push_back({std::string(name.key), button, m_cursor});
                    Press(m_cursor, button, name.shift);
                }
            }
        }
        if (!release || !m_owner.IsEnabled()) return;
        const auto it = std::find_if(m_held.begin(), m_held.end(),
                                     [&](const HeldKey& held) { return held.key == name.key; });
        if (it == m_held.end()) return;
        const HeldKey held = *it;
        m_held.erase(it);
        Release(held.TileID, held.Button, name.shift, analysis);
    }

    QuietOwner m_owner;
    playfield::TileRules m_rules;
    const GameRecord& m_record;
    int16_t m_cursor = 0;
    std::vector<HeldKey> m_held;
};

}  // namespace

int32_t ThreeBV(int32_t rows, int32_t cols, const std::vector<int16_t>& bombIds) {
    if (rows < 1 || cols < 1) return 0;
    const int32_t tiles = rows * cols;
    std::vector<int8_t> around(static_cast<size_t>(tiles), 0);  // -1 a bomb, else its count
    for (int16_t id : bombIds) around[static_cast<size_t>(id - 1)] = -1;
    auto neighbours = [rows, cols](int32_t index, auto&& visit) {
        const int32_t row = index / cols;
        const int32_t col = index % cols;
        for (int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1); ++r)
            for (int32_t c = std::max(col - 1, 0); c <= std::min(col + 1, cols - 1); ++c)
                if (r != row || c != col) visit(r * cols + c);
    };
    for (int32_t i = 0; i < tiles; ++i) {
        if (around[static_cast<size_t>(i)] < 0) continue;
        int8_t count = 0;
        neighbours(
            i, [&](int32_t n) { count = static_cast<int8_t>(count + (around[static_cast<size_t>(n)] < 0)); });
        around[static_cast<size_t>(i)] = count;
    }
    // Each opening is flooded once; the tiles it reaches (its edge included) are marked.
    std::vector<bool> reached(static_cast<size_t>(tiles), false);
    std::vector<int32_t> work;
    int32_t count = 0;
    for (int32_t i = 0; i < tiles; ++i) {
        if (around[static_cast<size_t>(i)] != 0 || reached[static_cast<size_t>(i)]) continue;
        ++count;
        reached[static_cast<size_t>(i)] = true;
        work.push_back(i);
        while (!work.empty()) {
            const int32_t at = work.back();
            work.pop_back();
            neighbours(at, [&](int32_t n) {
                if (reached[static_cast<size_t>(n)]) return;
                reached[static_cast<size_t>(n)] = true;
                if (around[static_cast<size_t>(n)] == 0) work.push_back(n);
            });
        }
    }
    for (int32_t i = 0; i < tiles; ++i)
        if (around[static_cast<size_t>(i)] > 0 && !reached[static_cast<size_t>(i)]) ++count;
    return count;
}

GameAnalysis Analyse(const GameRecord& record) {
    GameAnalysis analysis;
    analysis.ThreeBV = ThreeBV(record.Rows, record.Cols, record.BombIds);
    analysis.TimerSeconds = record.TimerSeconds;
    Replay replay(record);
    replay.Play(analysis);
    analysis.Result = replay.Result();
    if (analysis.Presses() > 0) analysis.EfficiencyPercent = 100.0 * analysis.ThreeBV / analysis.Presses();
    if (analysis.Result == RecordResult::Won && analysis.Milliseconds > 0)
        analysis.ThreeBVPerSecond = analysis.ThreeBV * 1000.0 / static_cast<double>(analysis.Milliseconds);
    return analysis;
}

}  // namespace records
