// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "lastfield.h"

#include "cgrid.h"
#include "numbertext.h"

#include <algorithm>
#include <exception>

namespace LastField {
namespace {

Checked CheckedFor(const QString& type) {
    const struct {
        const char* text;
        Checked item;
    } types[] = {{kBeginner.type, Checked::Beginner},
                 {kIntermediate.type, Checked::Intermediate},
                 {kExpert.type, Checked::Expert},
                 {kCustomType, Checked::Custom}};
    for (const auto& [text, item] : types)
        if (type == QLatin1String(text)) return item;  // exactly, letter case included
    return Checked::None;
}

}  // namespace

Decision Fallback() { return {false, kBeginner.rows, kBeginner.cols, kBeginner.bombs, Checked::Beginner}; }

Decision Decide(const QString& rows, const QString& cols, const QString& bombs, const QString& type) {
    Decision decision{true, 0, 0, 0, Checked::None};
    try {
        decision.rows = surface::ToLong(rows);
        decision.cols = surface::ToLong(cols);
        decision.bombs = surface::ToLong(bombs);
    } catch (const std::exception&) {
        return Fallback();
    }
    // The playfield raises a short side to its minimum; the board clamps any bomb count itself.
    const long long r = std::max<long long>(decision.rows, cGrid::kMinSide);
    const long long c = std::max<long long>(decision.cols, cGrid::kMinSide);
    if (r > cGrid::kMaxTiles || c > cGrid::kMaxTiles || r * c > cGrid::kMaxTiles) return Fallback();
    decision.checked = CheckedFor(type);
    return decision;
}

}  // namespace LastField
