// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The key of every per-size table of the player's (best times, statistics, the last field): a
// field's rows, columns and bombs, and whether it is a logic field. Plain C++.
#pragma once

#include <cstdint>
// Qt's moc reads this header through the windows' and cannot parse the standard library's
// concepts that <compare> brings in; it has no use for the comparison either.
#ifndef Q_MOC_RUN
#include <compare>
#endif

struct FieldSize {
    int32_t Rows = 0;
    int32_t Cols = 0;
    int32_t Bombs = 0;
    // A logic field (one laid out to be won without a guess) keeps tables of its own.
    bool Logic = false;
    // Ordered by rows, then columns, then bombs, then kind: the order the statistics list sizes in.
    auto operator<=>(const FieldSize&) const = default;
};
