// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Logic fields: the time to make one from a random start, per field (median and 99th
// percentile over the fields of a repetition) next to the ordinary draw of the same size in the
// same run; the share of first draws the solver wins unrepaired; growth with density at 16 x 30;
// the solver playing a finished Expert field through; and the bias the maker leaves, the share
// of bombs per tile position against the uniform share, over 10 000 fields.
#include "clogicfield.h"
#include "csolver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

// One field a iteration, each from a random start; the per-field times give the percentiles.
void BM_LogicField(benchmark::State& state) {
    const auto rows = static_cast<int32_t>(state.range(0));
    const auto cols = static_cast<int32_t>(state.range(1));
    const auto bombs = static_cast<int32_t>(state.range(2));
    std::mt19937_64 random(static_cast<uint64_t>(rows * 1000 + bombs));
    std::uniform_int_distribution<int32_t> start(1, rows * cols);
    std::vector<double> micros;
    int64_t firstTries = 0, fallbacks = 0, draws = 0;
    for (auto _ : state) {
        const auto began = Clock::now();
        logicfield::Effort effort;
        const auto ids = logicfield::Make(rows, cols, bombs, start(random), random,
                                          began + logicfield::kTimeLimit, &effort);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
        benchmark::DoNotOptimize(ids);
        firstTries += effort.FirstTryWon ? 1 : 0;
        fallbacks += ids ? 0 : 1;
        draws += effort.Draws;
    }
    const auto n = static_cast<double>(micros.size());
    state.counters["p50_us"] = Percentile(micros, 0.50);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["first_try_share"] = static_cast<double>(firstTries) / n;
    state.counters["draws_per_field"] = static_cast<double>(draws) / n;
    state.counters["fallback_share"] = static_cast<double>(fallbacks) / n;
    state.counters["density_pct"] = 100.0 * bombs / (rows * cols);
}

// The floor: the ordinary field the game falls back to, drawn around a random start.
void BM_OrdinaryField(benchmark::State& state) {
    const auto rows = static_cast<int32_t>(state.range(0));
    const auto cols = static_cast<int32_t>(state.range(1));
    const auto bombs = static_cast<int32_t>(state.range(2));
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int32_t> start(1, rows * cols);
    for (auto _ : state)
        benchmark::DoNotOptimize(logicfield::Ordinary(rows, cols, bombs, start(random), random));
}

// Each size's logic field next to its floor, so that both meet the same load of the machine.
void Sizes(benchmark::internal::Benchmark* b) {
    for (const auto& size : std::vector<std::vector<int64_t>>{{8, 8, 10}, {16, 16, 40}, {16, 30, 99}})
        b->Args(size);
}
void Densities(benchmark::internal::Benchmark* b) {
    for (int64_t bombs : {48, 72, 96, 120}) b->Args({16, 30, bombs});  // 10, 15, 20, 25 %
}

// The solver playing a finished Expert logic field through from its start, every step proved.
void BM_SolverExpert(benchmark::State& state) {
    std::mt19937_64 random(99);
    const int32_t startId = 8 * 30 + 15;
    const auto ids = logicfield::Make(16, 30, 99, startId, random, Clock::now() + std::chrono::seconds(10));
    if (!ids) {
        state.SkipWithError("no Expert logic field");
        return;
    }
    std::vector<bool> bomb(480, false);
    for (int16_t id : *ids) bomb[static_cast<size_t>(id - 1)] = true;
    int64_t rounds = 0;
    for (auto _ : state) {
        const LogicPlay play = PlayWithoutGuessing(16, 30, bomb, startId);
        benchmark::DoNotOptimize(play.Won);
        rounds = play.ExactRounds;
    }
    state.counters["exact_rounds"] = static_cast<double>(rounds);
}

// Shares of bombs per tile over many fields from the middle start, as ratios to the uniform
// share of the tiles outside the opening; the same for the ordinary draw shows the noise of
// the sample. Groups: the corners, the other edge tiles, the ring of tiles just outside the
// opening, and the rest.
struct Bias {
    std::vector<double> ratio;  // per tile, 0 inside the opening
    double corner = 0, edge = 0, ring = 0, inner = 0, maxDev = 0, rmsDev = 0;
};

template <class MakeField>
Bias MeasureBias(int32_t fields, MakeField make) {
    constexpr int32_t rows = 16, cols = 30, bombs = 99, startRow = 8, startCol = 15;
    std::vector<double> count(rows * cols, 0);
    for (int32_t f = 0; f < fields; ++f) {
        for (int16_t id : make()) count[static_cast<size_t>(id - 1)] += 1;
    }
    const double uniform = static_cast<double>(bombs) / (rows * cols - 9);
    Bias b;
    double corner[2] = {0, 0}, edge[2] = {0, 0}, ring[2] = {0, 0}, inner[2] = {0, 0};
    for (int32_t r = 1; r <= rows; ++r) {
        for (int32_t c = 1; c <= cols; ++c) {
            const int32_t d = std::max(std::abs(r - startRow), std::abs(c - startCol));
            if (d <= 1) continue;
            const double ratio = count[static_cast<size_t>((r - 1) * cols + c - 1)] / fields / uniform;
            const bool isCorner = (r == 1 || r == rows) && (c == 1 || c == cols);
            const bool isEdge = r == 1 || r == rows || c == 1 || c == cols;
            double* group = isCorner ? corner : isEdge ? edge : d == 2 ? ring : inner;
            group[0] += ratio, group[1] += 1;
            b.maxDev = std::max(b.maxDev, std::abs(ratio - 1));
            b.rmsDev += (ratio - 1) * (ratio - 1);
        }
    }
    b.rmsDev = std::sqrt(b.rmsDev / (rows * cols - 9));
    b.corner = corner[0] / corner[1], b.edge = edge[0] / edge[1], b.ring = ring[0] / ring[1],
    b.inner = inner[0] / inner[1];
    return b;
}

void BM_LogicBias(benchmark::State& state) {
    const auto fields = static_cast<int32_t>(state.range(0));
    const int32_t start = 7 * 30 + 15;
    std::mt19937_64 random(2026);
    Bias logic, ordinary;
    for (auto _ : state) {
        logic = MeasureBias(fields, [&] {
            auto ids = logicfield::Make(16, 30, 99, start, random, Clock::now() + std::chrono::seconds(10));
            return ids ? *ids : std::vector<int16_t>{};
        });
        ordinary = MeasureBias(fields, [&] { return logicfield::Ordinary(16, 30, 99, start, random); });
    }
    state.counters["corner_ratio"] = logic.corner;
    state.counters["edge_ratio"] = logic.edge;
    state.counters["ring_ratio"] = logic.ring;
    state.counters["inner_ratio"] = logic.inner;
    state.counters["max_dev"] = logic.maxDev;
    state.counters["rms_dev"] = logic.rmsDev;
    state.counters["ord_corner"] = ordinary.corner;
    state.counters["ord_edge"] = ordinary.edge;
    state.counters["ord_ring"] = ordinary.ring;
    state.counters["ord_max_dev"] = ordinary.maxDev;
    state.counters["ord_rms_dev"] = ordinary.rmsDev;
}

}  // namespace

BENCHMARK(BM_LogicBias)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogicField)
    ->Apply(Sizes)
    ->Iterations(400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrdinaryField)
    ->Apply(Sizes)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogicField)
    ->Name("BM_LogicFieldDensity")
    ->Apply(Densities)
    ->Iterations(200)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolverExpert)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
