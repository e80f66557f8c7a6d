// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Logic fields of small sizes (up to 5 x 5) from any start, with any seed and bomb count: every
// field the maker accepts has its bombs where the count says, a free opening, and is won from
// its start by the brute-force judge (every placement enumerated at every step); so is the
// solver's own play. The ordinary fallback keeps the start free.
#include "clogicfield.h"
#include "csolver.h"
#include "fuzz_check.h"
#include "guessfree.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const auto rows = in.ConsumeIntegralInRange<int32_t>(2, 5);
    const auto cols = in.ConsumeIntegralInRange<int32_t>(2, 5);
    const auto bombs = in.ConsumeIntegralInRange<int32_t>(0, rows * cols - 1);
    const auto start = in.ConsumeIntegralInRange<int32_t>(1, rows * cols);
    std::mt19937_64 random(in.ConsumeIntegral<uint64_t>());
    const auto ids = logicfield::Make(rows, cols, bombs, start, random,
                                      std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
    const auto layout = [&](const std::vector<int16_t>& list) {
        std::vector<bool> bomb(static_cast<size_t>(rows * cols), false);
        for (int16_t id : list) {
            fuzzsupport::Require(id >= 1 && id <= rows * cols && !bomb[static_cast<size_t>(id - 1)]);
            bomb[static_cast<size_t>(id - 1)] = true;
        }
        fuzzsupport::Require(static_cast<int32_t>(list.size()) == bombs);
        fuzzsupport::Require(!bomb[static_cast<size_t>(start - 1)]);
        return bomb;
    };
    if (ids) {
        fuzzsupport::Require(logicfield::Supported(rows, cols, bombs));
        const std::vector<bool> bomb = layout(*ids);
        for (int32_t x : guessfree::Around(rows, cols, start - 1))
            fuzzsupport::Require(!bomb[static_cast<size_t>(x)]);
        fuzzsupport::Require(guessfree::BruteForceWins(rows, cols, bomb, start - 1));
    }
    const std::vector<bool> ordinary = layout(logicfield::Ordinary(rows, cols, bombs, start, random));
    // The solver wins exactly the ordinary fields the brute force wins (where the enumeration
    // stays small: at most 6 bombs or 6 free tiles).
    if (std::min(bombs, rows * cols - bombs) <= 6)
        fuzzsupport::Require(PlayWithoutGuessing(rows, cols, ordinary, start).Won ==
                             guessfree::BruteForceWins(rows, cols, ordinary, start - 1));
    return 0;
}
