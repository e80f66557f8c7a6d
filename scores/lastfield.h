// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The field the game starts with: the last one stored in the settings section "LastGrid".
#pragma once

#include "fieldsize.h"

#include <QString>

namespace LastField {

// A level of the Game menu: the text stored under "Type" and its field size.
struct Level {
    const char* type;
    FieldSize size;
};
inline constexpr Level kBeginner{"Beginner", {8, 8, 10}};
inline constexpr Level kIntermediate{"Intermediate", {16, 16, 40}};
inline constexpr Level kExpert{"Expert", {16, 30, 99}};
inline constexpr char kCustomType[] = "Custom";

// The level item ticked at start; None ticks no item.
enum class Checked { None, Beginner, Intermediate, Expert, Custom };

struct Decision {
    // False when the stored field cannot be built: the game starts a Beginner field and stores
    // "Beginner" as its type.
    bool stored;
    // The size handed to the game panel, as the panel converts the stored texts (an ordinary
    // field's: the kind of field is an option of its own).
    FieldSize size;
    Checked checked;
};

// The stored "Rows", "Cols", "Bombs" and "Type" texts (the caller's defaults already in place for
// missing values) in, the field built and the level ticked out. A field is built when the panel
// converts all three texts to 32-bit numbers and the board can hold it (sides below 8 are raised
// to 8; no side and no field above 32 767 tiles); "Type" then ticks the level it names exactly,
// case included, and any other text ticks none.
Decision Decide(const QString& rows, const QString& cols, const QString& bombs, const QString& type);

// The decision when the stored field turns out not to build after all.
Decision Fallback();

}  // namespace LastField
