// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The mouse pointer shapes the game uses, as plain numbers: the window-system layer shows them,
// and the tile rules, which run without a window system, ask for them by these names.
#pragma once

namespace surface {

inline constexpr int kDefaultPointer = 0;
inline constexpr int kBusyPointer = 11;

}  // namespace surface
