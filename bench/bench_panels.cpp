// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The game panel's costs: a new game (field build with the panel fitting itself and the counters
// updated), a full render of the panel at scale 1, and one timer tick with its redraw.
#include "counter.h"
#include "mainpart.h"
#include "ticktimer.h"
#include "toppart.h"
#include "widgetbench.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>

static void BM_NewGame(benchmark::State& state) {
    MainPart panel;
    const auto rows = static_cast<int32_t>(state.range(0));
    const auto cols = static_cast<int32_t>(state.range(1));
    const auto bombs = static_cast<int32_t>(state.range(2));
    for (auto _ : state) {
        panel.BuildGrid(rows, cols, bombs);
        benchmark::DoNotOptimize(panel.width());
    }
    state.counters["tiles"] = rows * cols;
}
BENCHMARK(BM_NewGame)
    ->Args({8, 8, 10})
    ->Args({16, 30, 99})
    ->Args({24, 30, 144})
    ->Unit(benchmark::kMicrosecond);

static void BM_RenderPanel(benchmark::State& state) {
    MainPart panel;
    panel.BuildGrid(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), 10);
    QImage image(panel.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        panel.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pixels"] = panel.width() * panel.height();
}
BENCHMARK(BM_RenderPanel)->Args({8, 8})->Args({24, 30})->Unit(benchmark::kMicrosecond);

static void BM_TimerTick(benchmark::State& state) {
    TopPart top;
    top.StartTimer();
    surface::TickTimer* tick = top.cntTimer()->Timer1();
    for (auto _ : state) {
        if (top.TimerValue() >= 900) top.ResetTimer();
        tick->Fire();
    }
}
BENCHMARK(BM_TimerTick)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
