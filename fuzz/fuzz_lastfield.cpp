// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The start-up decision on the four stored "LastGrid" texts alone. Whatever they hold, the field
// it hands on builds on the board (sides below 8 raised to 8, as the playfield does), with a bomb
// count the board can place; a field that cannot be built becomes Beginner with Beginner ticked;
// and a built one ticks the level its stored type names exactly, or none.
#include "cgrid.h"
#include "lastfield.h"
#include "qt_text.h"

#include <algorithm>
#include <cstdint>
#include <exception>

using fuzzsupport::Require;

namespace {

LastField::Checked Named(const QString& type) {
    if (type == QLatin1String("Beginner")) return LastField::Checked::Beginner;
    if (type == QLatin1String("Intermediate")) return LastField::Checked::Intermediate;
    if (type == QLatin1String("Expert")) return LastField::Checked::Expert;
    if (type == QLatin1String("Custom")) return LastField::Checked::Custom;
    return LastField::Checked::None;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString rows = fuzzsupport::TextOf(in, 24);
    const QString cols = fuzzsupport::TextOf(in, 24);
    const QString bombs = fuzzsupport::TextOf(in, 24);
    const QString type = fuzzsupport::Utf8(in.ConsumeRemainingBytesAsString());

    const LastField::Decision field = LastField::Decide(rows, cols, bombs, type);
    if (!field.stored) {
        Require(field.size == LastField::kBeginner.size && field.checked == LastField::Checked::Beginner);
        return 0;
    }
    Require(field.checked == Named(type));

    const int32_t r = std::max(field.size.Rows, int32_t{8});
    const int32_t c = std::max(field.size.Cols, int32_t{8});
    static cGrid board;
    board.setSeed(1);
    try {
        board.Initialize(r, c, field.size.Bombs);
    } catch (const std::exception&) {
        std::abort();  // a stored field the game accepted does not build
    }
    Require(board.Rows() == r && board.Cols() == c && board.Count() == r * c);
    Require(board.Bombs() >= 1 && board.Bombs() <= board.Count() - 1);
    return 0;
}
