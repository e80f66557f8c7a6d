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

Decision Fallback() { return {false, kBeginner.size, Checked::Beginner}; }

Decision Decide(const QString& rows, const QString& cols, const QString& bombs, const QString& type) {
    Decision decision{true, {}, Checked::None};
    try {
        decision.size.Rows = surface::ToLong(rows);
        decision.size.Cols = surface::ToLong(cols);
        decision.size.Bombs = surface::ToLong(bombs);
    } catch (const std::exception&) {
        return Fallback();
    }
    // The playfield raises a short side to its minimum; the board clamps any bomb count itself.
    const long long r = std::max<long long>(decision.size.Rows, cGrid::kMinSide);
    const long long c = std::max<long long>(decision.size.Cols, cGrid::kMinSide);
    if (r > cGrid::kMaxTiles || c > cGrid::kMaxTiles || r * c > cGrid::kMaxTiles) return Fallback();
    decision.checked = CheckedFor(type);
    return decision;
}

}  // namespace LastField
