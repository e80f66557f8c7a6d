// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Board builds across field sizes, to show how a build grows with the number of tiles.
#include "cgrid.h"

#include <benchmark/benchmark.h>

static void BM_BoardBuild(benchmark::State& state) {
    const auto rows = static_cast<int32_t>(state.range(0));
    const auto cols = static_cast<int32_t>(state.range(1));
    const auto bombs = static_cast<int32_t>(state.range(2));
    cGrid grid;
    for (auto _ : state) {
        grid.Initialize(rows, cols, bombs);
        benchmark::DoNotOptimize(grid.Count());
    }
    state.SetComplexityN(rows * cols);
    state.counters["tiles"] = rows * cols;
}
BENCHMARK(BM_BoardBuild)
    ->Args({8, 8, 10})
    ->Args({16, 30, 99})
    ->Args({24, 30, 144})
    ->Args({181, 181, 6552})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
