// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "cgametally.h"

#include "tilerules.h"

void cGameTally::MouseDown(const FieldSize& size) {
    if (m_state != State::Ready) return;
    m_state = State::On;
    m_size = size;
}

std::optional<FinishedGame> cGameTally::GridEvent(int32_t GridEvents, const FieldSize& size,
                                                  int32_t TimerValue) {
    namespace code = playfield::code;
    if (m_state == State::Closed) return std::nullopt;
    if (GridEvents == code::kNewField) {
        const bool wasOn = m_state == State::On;
        m_state = State::Ready;
        if (wasOn) return FinishedGame{m_size, GameResult::Abandoned, 0};
        return std::nullopt;
    }
    if (GridEvents != code::kLost && GridEvents != code::kSolved) return std::nullopt;
    if (m_state == State::Over) return std::nullopt;
    const FieldSize played = m_state == State::On ? m_size : size;
    m_state = State::Over;
    if (GridEvents == code::kSolved) return FinishedGame{played, GameResult::Won, TimerValue};
    return FinishedGame{played, GameResult::Lost, 0};
}

std::optional<FinishedGame> cGameTally::Close() {
    const bool wasOn = m_state == State::On;
    m_state = State::Closed;
    if (wasOn) return FinishedGame{m_size, GameResult::Abandoned, 0};
    return std::nullopt;
}
