// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A scope guard in plain C++: runs a clean-up step however the scope ends, also when the work
// under it throws.
#pragma once

#include <utility>

namespace fuse {

template <typename Step>
class ScopeExit {
public:
    explicit ScopeExit(Step step) : m_step(std::move(step)) {}
    ~ScopeExit() { m_step(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Step m_step;
};

}  // namespace fuse
