// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// What every fuzz target shares: a property that does not hold stops the run as a finding.
#pragma once

#include <cstdlib>

namespace fuzzsupport {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace fuzzsupport
