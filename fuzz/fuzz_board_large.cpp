// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Boards up to the largest the 16-bit tile ids allow (32 767 tiles, any shape) and sizes anywhere
// in 32 bits beyond, so that both the big builds and the overflow paths are reached, each built
// once and checked whole.
#include "board_check.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static cGrid grid;
    grid.setSeed(in.ConsumeIntegral<uint32_t>());
    fuzzsupport::BoardInput input{};
    if (in.ConsumeBool()) {
        input.rows = in.ConsumeIntegral<int32_t>();
        input.cols = in.ConsumeIntegral<int32_t>();
        input.bombs = in.ConsumeIntegral<int32_t>();
    } else {
        // Any shape near or at the tile limit: the columns fill what the rows leave.
        input.rows = in.ConsumeIntegralInRange<int32_t>(-2, 32769);
        input.cols = in.ConsumeIntegralInRange<int32_t>(-2, 32767 / std::max(input.rows, 1) + 2);
        input.bombs = in.ConsumeIntegralInRange<int32_t>(-5, 32769);
    }
    input.fixedBombs = in.ConsumeBool();
    if (input.fixedBombs) {
        const size_t n = in.ConsumeIntegralInRange<size_t>(0, 256);
        for (size_t i = 0; i < n && in.remaining_bytes() > 0; ++i)
            input.fixed.push_back(in.ConsumeIntegral<int16_t>());
    }
    fuzzsupport::BuildAndCheck(grid, input, 1);
    return 0;
}
