// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Paired benchmarks: each figure of the game is measured in the same run as a floor, the least
// work the same job needs, and printed with the ratio of the two after the usual table.
//   drawing: DrawGrid plus a full paint of a 24 x 30 field into an image, against blitting one
//            pre-rendered image of the same size;
//   flood:   one click opening an empty 181 x 181 field, against a plain depth-first flood over a
//            byte array of the same size;
//   press:   a press and release at Expert delivered through the window, to the repainted
//            backing store, against a plain widget that repaints one tile-sized rectangle.
#include "cgrid.h"
#include "grid.h"
#include "mainpart.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// --- drawing -------------------------------------------------------------------------------

// The largest field the custom dialog gives: 24 x 30 with 144 bombs (set, not yet built).
void SizeField24x30(Grid& grid) {
    grid.InitProperties();
    grid.setRows(24);
    grid.setCols(30);
    grid.setBombs(144);
}

void BM_DrawAndPaint_24x30(benchmark::State& state) {
    Grid grid;
    SizeField24x30(grid);
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.DrawGrid();
        grid.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawAndPaint_24x30)->Unit(benchmark::kMicrosecond);

// The two halves of the figure above, to show where its time goes.
void BM_DrawGridOnly_24x30(benchmark::State& state) {
    Grid grid;
    SizeField24x30(grid);
    for (auto _ : state) grid.DrawGrid();
}
BENCHMARK(BM_DrawGridOnly_24x30)->Unit(benchmark::kMicrosecond);

void BM_PaintOnly_24x30(benchmark::State& state) {
    Grid grid;
    SizeField24x30(grid);
    grid.DrawGrid();
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintOnly_24x30)->Unit(benchmark::kMicrosecond);

void BM_Floor_Blit_24x30(benchmark::State& state) {
    Grid grid;
    SizeField24x30(grid);
    grid.DrawGrid();
    QImage rendered(grid.size(), QImage::Format_RGB32);
    grid.render(&rendered);
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.drawImage(0, 0, rendered);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Floor_Blit_24x30)->Unit(benchmark::kMicrosecond);

// --- flood ---------------------------------------------------------------------------------

constexpr int kSide = 181;
constexpr int kCells = kSide * kSide;

// The game panel with a 181 x 181 field whose only bomb is the bottom-right tile: a click on
// tile 1 uncovers every other tile and wins.
void BM_Flood_181x181(benchmark::State& state) {
    MainPart panel;
    panel.InitProperties();
    panel.Grid1()->setFixedBombs(std::vector<int16_t>{static_cast<int16_t>(kCells)});
    panel.BuildGrid(kSide, kSide, 1);
    for (auto _ : state) {
        state.PauseTiming();
        panel.BuildGrid();
        state.ResumeTiming();
        panel.Grid1()->imgCell_MouseDown(1, 1, 0, 0, 0);
        panel.Grid1()->imgCell_MouseUp(1, 1, 0, 0, 0);
    }
    if (panel.Grid1()->Enabled()) state.SkipWithError("the click did not open the field");
}
BENCHMARK(BM_Flood_181x181)->Unit(benchmark::kMillisecond);

// The same click on a bare playfield, without the game panel listening to its events.
void BM_Flood_181x181_FieldOnly(benchmark::State& state) {
    Grid grid;
    grid.InitProperties();
    grid.setFixedBombs(std::vector<int16_t>{static_cast<int16_t>(kCells)});
    grid.setRows(kSide);
    grid.setCols(kSide);
    for (auto _ : state) {
        state.PauseTiming();
        grid.DrawGrid();
        state.ResumeTiming();
        grid.imgCell_MouseDown(1, 1, 0, 0, 0);
        grid.imgCell_MouseUp(1, 1, 0, 0, 0);
    }
}
BENCHMARK(BM_Flood_181x181_FieldOnly)->Unit(benchmark::kMillisecond);

// A depth-first flood with an explicit stack over one byte per tile: bombs are counted around
// each tile as it opens, and only tiles with no bomb around open their neighbours.
void BM_Floor_Flood_181x181(benchmark::State& state) {
    std::vector<uint8_t> bomb(kCells, 0);
    bomb[kCells - 1] = 1;
    std::vector<uint8_t> open(kCells);
    std::vector<int> stack;
    stack.reserve(kCells);
    for (auto _ : state) {
        std::fill(open.begin(), open.end(), 0);
        stack.assign(1, 0);
        open[0] = 1;
        int opened = 0;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++opened;
            const int row = at / kSide, col = at % kSide;
            int around = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr, c = col + dc;
                    if ((dr || dc) && r >= 0 && r < kSide && c >= 0 && c < kSide)
                        around += bomb[r * kSide + c];
                }
            if (around) continue;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr, c = col + dc;
                    if (r < 0 || r >= kSide || c < 0 || c >= kSide) continue;
                    const int next = r * kSide + c;
                    if (!open[next] && !bomb[next]) {
                        open[next] = 1;
                        stack.push_back(next);
                    }
                }
        }
        benchmark::DoNotOptimize(opened);
    }
}
BENCHMARK(BM_Floor_Flood_181x181)->Unit(benchmark::kMillisecond);

// --- press ---------------------------------------------------------------------------------

// A right press and release on one covered tile of an Expert field, through the window as the
// window system delivers it, then the repaint of what changed. The right button cycles the tile
// through flag, question mark and covered, so every iteration changes one tile's picture.
void BM_Press_Expert(benchmark::State& state) {
    MainPart panel;
    panel.InitProperties();
    panel.Grid1()->setFixedBombs(std::vector<int16_t>{480});
    panel.BuildGrid(16, 30, 1);
    panel.show();
    QApplication::processEvents();
    const QPoint at = panel.Grid1()->mapTo(&panel, QPoint(3 + 8 * 16 + 8, 3 + 8 * 16 + 8));
    for (auto _ : state) {
        QTest::mousePress(panel.windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(panel.windowHandle(), Qt::RightButton, {}, at);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Press_Expert)->Unit(benchmark::kMicrosecond);

// The floor: a plain widget of the same size that repaints one 16 x 16 rectangle on a release.
class PlainField : public QWidget {
public:
    explicit PlainField(QSize size) : m_tile(16, 16) {
        setFixedSize(size);
        m_tile.fill(Qt::gray);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        update(QRect(event->pos() / 16 * 16, QSize(16, 16)));
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawPixmap(event->rect().topLeft(), m_tile);
    }

private:
    QPixmap m_tile;
};

void BM_Floor_Press_Expert(benchmark::State& state) {
    PlainField field(QSize(30 * 16 + 18, 16 * 16 + 61));
    field.show();
    QApplication::processEvents();
    const QPoint at(3 + 8 * 16 + 8, 49 + 3 + 8 * 16 + 8);
    for (auto _ : state) {
        QTest::mousePress(field.windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(field.windowHandle(), Qt::RightButton, {}, at);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Floor_Press_Expert)->Unit(benchmark::kMicrosecond);

// --- the ratios ----------------------------------------------------------------------------

// Keeps the real time of every benchmark (the median when repetitions are asked for), in
// microseconds, as the console table is printed.
class PairReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved report reads cleanly.
    PairReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const double us =
                run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            std::string name = run.run_name.function_name;
            if (median || !m_us.count(name) || !m_fromMedian[name]) {
                m_us[name] = us;
                m_fromMedian[name] = median;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Us(const std::string& name) const {
        auto it = m_us.find(name);
        return it == m_us.end() ? -1 : it->second;
    }

private:
    std::map<std::string, double> m_us;
    std::map<std::string, bool> m_fromMedian;
};

void PrintPair(const PairReporter& reporter, const char* label, const char* figure, const char* floor,
               const char* aim) {
    const double a = reporter.Us(figure), b = reporter.Us(floor);
    if (a < 0 || b < 0) return;
    std::printf("%-34s %12.1f us  floor %10.1f us  ratio %7.2fx   aim: %s\n", label, a, b, a / b, aim);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nFigures against their floors (real time):\n");
    PrintPair(reporter, "DrawGrid + paint, 24 x 30", "BM_DrawAndPaint_24x30", "BM_Floor_Blit_24x30",
              "within 3x");
    PrintPair(reporter, "  of which DrawGrid", "BM_DrawGridOnly_24x30", "BM_Floor_Blit_24x30",
              "(for comparison)");
    PrintPair(reporter, "  of which the paint", "BM_PaintOnly_24x30", "BM_Floor_Blit_24x30",
              "(for comparison)");
    PrintPair(reporter, "flood, 181 x 181 (game panel)", "BM_Flood_181x181", "BM_Floor_Flood_181x181",
              "within 5 ms and 20x");
    PrintPair(reporter, "flood, 181 x 181 (field only)", "BM_Flood_181x181_FieldOnly",
              "BM_Floor_Flood_181x181", "(for comparison)");
    PrintPair(reporter, "press and release at Expert", "BM_Press_Expert", "BM_Floor_Press_Expert",
              "within 1 ms");
    benchmark::Shutdown();
    return 0;
}
