// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Playfield figures: one click that opens an empty field (events included), and building plus
// painting a field.
#include "cgrid.h"
#include "grid.h"
#include "widgetbench.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A field with bombs on exactly these tiles, with a receiver on every event so that the events
// cost what they cost in the game.
std::unique_ptr<Grid> MakeGrid(int32_t rows, int32_t cols, std::vector<int16_t> bombs, int64_t& events) {
    auto grid = std::make_unique<Grid>();
    grid->InitProperties();
    grid->setRows(rows);
    grid->setCols(cols);
    grid->setFixedBombs(std::move(bombs));
    QObject::connect(grid.get(), &Grid::MouseUp, grid.get(),
                     [&events](int32_t, int16_t, int16_t, float, float) { ++events; });
    QObject::connect(grid.get(), &Grid::GridEvent, grid.get(), [&events](int32_t, int32_t) { ++events; });
    return grid;
}

// One click on the bottom-right tile of a field whose only bombs sit in the top-left corner:
// the flood opens every other tile, raising one MouseUp per tile and the win.
void OpenEmptyField(benchmark::State& state) {
    const auto rows = static_cast<int32_t>(state.range(0));
    const auto cols = static_cast<int32_t>(state.range(1));
    const auto corner = static_cast<int16_t>(cols + 1);
    int64_t events = 0;
    auto grid = MakeGrid(rows, cols, {1, 2, corner}, events);
    const int last = rows * cols;
    for (auto _ : state) {
        state.PauseTiming();
        grid->DrawGrid();
        events = 0;
        state.ResumeTiming();
        grid->imgCell_MouseDown(last, 1, 0, 0, 0);
        grid->imgCell_MouseUp(last, 1, 0, 0, 0);
    }
    state.counters["tiles"] = static_cast<double>(last);
    state.counters["events"] = static_cast<double>(events);
    state.counters["per_tile"] =
        benchmark::Counter(static_cast<double>(last),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(OpenEmptyField)->Args({24, 30})->Args({181, 181})->Unit(benchmark::kMicrosecond);

// DrawGrid of a 24 x 30 field and a full paint of it into an image.
void DrawAndPaint(benchmark::State& state) {
    int64_t events = 0;
    auto grid = MakeGrid(24, 30, {1, 2, 31}, events);
    QImage image(grid->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid->DrawGrid();
        grid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DrawAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
