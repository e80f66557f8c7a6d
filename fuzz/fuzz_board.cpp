// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Boards of the sizes the custom dialog allows and a little around them (up to 24 x 30), with
// any bomb count, seed and fixed bomb list, built twice in a row and checked whole.
#include "board_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static cGrid grid;
    grid.setSeed(in.ConsumeIntegral<uint32_t>());
    fuzzsupport::BoardInput input{};
    input.rows = in.ConsumeIntegralInRange<int32_t>(-2, 24);
    input.cols = in.ConsumeIntegralInRange<int32_t>(-2, 30);
    input.bombs = in.ConsumeIntegralInRange<int32_t>(-5, 800);
    input.fixedBombs = in.ConsumeBool();
    if (input.fixedBombs) {
        const size_t n = in.ConsumeIntegralInRange<size_t>(0, 64);
        for (size_t i = 0; i < n && in.remaining_bytes() > 0; ++i)
            input.fixed.push_back(in.ConsumeIntegralInRange<int16_t>(-1, 722));
    }
    fuzzsupport::BuildAndCheck(grid, input, 2);
    return 0;
}
