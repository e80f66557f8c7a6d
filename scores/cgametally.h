// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Tells when a game begins and how it ends, from the presses on the field and its news
// (FieldNews, which the main window makes of the game panel's events). Plain C++.
#pragma once

#include "statisticsrules.h"

#include <cstdint>
#include <optional>

// The news of the field that bears on a game: a new field was built, the field was lost (a bomb
// uncovered) or solved. The rest of its news (marks placed and taken away) bears on none.
enum class FieldNews { NewField, Lost, Solved };

// A game begins at the first press on a newly built field (the press that starts the timer) and
// ends exactly once: won (FieldNews::Solved), lost (FieldNews::Lost), or abandoned when a new
// field is built (FieldNews::NewField) or the window closes while it is on. A field on which
// nothing was pressed is no game. A hint brings no news and so changes nothing. A win or loss
// reported without a press before it (a tile uncovered from code) still counts as one game of the
// field's size.
class cGameTally {
public:
    // A press on the field, any button. The first one on a new field begins a game of `size`.
    void MouseDown(const FieldSize& size);
    // News of the field. Returns the game it ended, if any; the game keeps the size it began
    // with (a new field may already have another). TimerValue is the win's time.
    std::optional<FinishedGame> News(FieldNews news, const FieldSize& size, int32_t TimerValue);
    // The window closes: a game still on is abandoned. No later press or news counts.
    std::optional<FinishedGame> Close();

    bool GameOn() const { return m_state == State::On; }

private:
    enum class State { Ready, On, Over, Closed };
    State m_state = State::Ready;
    FieldSize m_size;
};
