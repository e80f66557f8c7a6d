// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "cgametally.h"

void cGameTally::MouseDown(const FieldSize& size) {
    if (m_state != State::Ready) return;
    m_state = State::On;
    m_size = size;
}

std::optional<FinishedGame> cGameTally::News(FieldNews news, const FieldSize& size, int32_t TimerValue) {
    if (m_state == State::Closed) return std::nullopt;
    if (news == FieldNews::NewField) {
        const bool wasOn = m_state == State::On;
        m_state = State::Ready;
        if (wasOn) return FinishedGame{m_size, GameResult::Abandoned, 0};
        return std::nullopt;
    }
    if (m_state == State::Over) return std::nullopt;
    const FieldSize played = m_state == State::On ? m_size : size;
    m_state = State::Over;
    if (news == FieldNews::Solved) return FinishedGame{played, GameResult::Won, TimerValue};
    return FinishedGame{played, GameResult::Lost, 0};
}

std::optional<FinishedGame> cGameTally::Close() {
    const bool wasOn = m_state == State::On;
    m_state = State::Closed;
    if (wasOn) return FinishedGame{m_size, GameResult::Abandoned, 0};
    return std::nullopt;
}
