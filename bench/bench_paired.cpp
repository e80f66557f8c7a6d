// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Paired benchmarks: each figure of the game is measured in the same run as a floor, the least
// work the same job needs, and printed with the ratio of the two after the usual table.
//   drawing: DrawGrid plus a full paint of a 24 x 30 field into an image, against a widget that
//            blits one pre-rendered image of the same size, painted the same way;
//   flood:   one click opening an empty 181 x 181 field, against a plain depth-first flood over a
//            byte array of the same size, and through the game panel against the field alone;
//   press:   a press and release at Expert delivered through the window, to the repainted
//            backing store, against a plain widget that repaints one tile-sized rectangle;
//   growth:  the field's costs at 8 x 8, 16 x 30, 24 x 30, 100 x 100 and 181 x 181, each with its
//            cost per tile and its ratio to the floor of the same size (a blit of a ready image
//            of that size, a plain flood, a press on an 8 x 8 field).
#include "cgrid.h"
#include "grid.h"
#include "mainpart.h"
#include "pictureids.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// --- fields ----------------------------------------------------------------------------------

struct FieldSize {
    int rows;
    int cols;
    std::string Name() const { return std::to_string(rows) + "x" + std::to_string(cols); }
    int Tiles() const { return rows * cols; }
};

const std::vector<FieldSize>& GrowthSizes() {
    static const std::vector<FieldSize> sizes{{8, 8}, {16, 30}, {24, 30}, {100, 100}, {181, 181}};
    return sizes;
}

// A field of this size, not yet built: one bomb in five tiles, or, with `lastTileBomb`, the
// bottom-right tile as the only bomb (a click on tile 1 then opens every other tile).
void SizeField(Grid& grid, FieldSize size, bool lastTileBomb) {
    grid.setRows(size.rows);
    grid.setCols(size.cols);
    if (lastTileBomb) {
        grid.setFixedBombs(std::vector<int16_t>{static_cast<int16_t>(size.Tiles())});
    } else {
        grid.setFixedBombs(std::nullopt);
        grid.setBombs(size.Tiles() / 5);
    }
}

// A field of this size with its properties read, ready for its first build.
void ReadyField(Grid& grid, FieldSize size, bool lastTileBomb) {
    grid.InitProperties();
    SizeField(grid, size, lastTileBomb);
}

// A game panel built at this size with the bottom-right tile as its only bomb; `shown` puts it
// on the screen and lets it paint.
void ReadyPanel(MainPart& panel, FieldSize size, bool shown) {
    panel.InitProperties();
    panel.Grid1()->setFixedBombs(std::vector<int16_t>{static_cast<int16_t>(size.Tiles())});
    panel.BuildGrid(size.rows, size.cols, 1);
    if (!shown) return;
    panel.show();
    QApplication::processEvents();
}

// The left click on tile 1 that opens a field whose only bomb is the last tile.
void OpeningClick(Grid& grid) {
    grid.imgCell_MouseDown(1, 1, 0, 0, 0);
    grid.imgCell_MouseUp(1, 1, 0, 0, 0);
}

// --- drawing -------------------------------------------------------------------------------

// One paint of the whole of a widget into an image, kept from being optimised away.
void Paint(QWidget& widget, QImage& image) {
    widget.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// The floor of the drawing figures: a plain widget that paints a ready image of the field with
// one blit. It is painted through the same QWidget::render as the field, so that the set-up of
// a render (a painter on the image, the paint event) weighs on both sides alike and the ratio
// shows only what the field adds to a blit.
class ReadyImage : public QWidget {
public:
    explicit ReadyImage(const QImage& image) : m_image(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted, as the field paints them
        setFixedSize(image.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

// Blits a ready image of this field (built, not yet painted) into an image of its size.
void BlitField(benchmark::State& state, Grid& grid) {
    grid.DrawGrid();
    QImage rendered(grid.size(), QImage::Format_RGB32);
    grid.render(&rendered);
    ReadyImage ready(rendered);
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        Paint(ready, image);
    }
}

// The largest field the custom dialog gives: 24 x 30, with 144 bombs (one in five).
constexpr FieldSize kLargestCustom{24, 30};

void BM_DrawAndPaint_24x30(benchmark::State& state) {
    Grid grid;
    ReadyField(grid, kLargestCustom, false);
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.DrawGrid();
        Paint(grid, image);
    }
}
BENCHMARK(BM_DrawAndPaint_24x30)->Unit(benchmark::kMicrosecond);

// The two halves of the figure above, to show where its time goes.
void BM_DrawGridOnly_24x30(benchmark::State& state) {
    Grid grid;
    ReadyField(grid, kLargestCustom, false);
    for (auto _ : state) grid.DrawGrid();
}
BENCHMARK(BM_DrawGridOnly_24x30)->Unit(benchmark::kMicrosecond);

void BM_PaintOnly_24x30(benchmark::State& state) {
    Grid grid;
    ReadyField(grid, kLargestCustom, false);
    grid.DrawGrid();
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        Paint(grid, image);
    }
}
BENCHMARK(BM_PaintOnly_24x30)->Unit(benchmark::kMicrosecond);

void BM_Floor_Blit_24x30(benchmark::State& state) {
    Grid grid;
    ReadyField(grid, kLargestCustom, false);
    BlitField(state, grid);
}
BENCHMARK(BM_Floor_Blit_24x30)->Unit(benchmark::kMicrosecond);

// --- flood ---------------------------------------------------------------------------------

constexpr FieldSize kFloodSize{181, 181};

// One click on tile 1 of the game panel, rebuilt before each: with the bottom-right tile as
// the only bomb, it uncovers every other tile and wins.
void GrowFloodPanel(benchmark::State& state, FieldSize size) {
    MainPart panel;
    ReadyPanel(panel, size, false);
    for (auto _ : state) {
        state.PauseTiming();
        panel.BuildGrid();
        state.ResumeTiming();
        OpeningClick(*panel.Grid1());
    }
    if (panel.Grid1()->Enabled()) state.SkipWithError("the click did not open the field");
}

// The same click on a bare playfield, without the game panel listening to its events.
void GrowFloodField(benchmark::State& state, FieldSize size) {
    Grid grid;
    ReadyField(grid, size, true);
    for (auto _ : state) {
        state.PauseTiming();
        grid.DrawGrid();
        state.ResumeTiming();
        OpeningClick(grid);
    }
    if (grid.Enabled()) state.SkipWithError("the click did not open the field");
}

// The game panel with a 181 x 181 field whose only bomb is the bottom-right tile.
void BM_Flood_181x181(benchmark::State& state) { GrowFloodPanel(state, kFloodSize); }
BENCHMARK(BM_Flood_181x181)->Unit(benchmark::kMillisecond);

void BM_Flood_181x181_FieldOnly(benchmark::State& state) { GrowFloodField(state, kFloodSize); }
BENCHMARK(BM_Flood_181x181_FieldOnly)->Unit(benchmark::kMillisecond);

// The two floods above taken in turns within one run, so that both meet the same load of a
// shared machine: its time is the game panel's flood, its counter "field_us" the bare field's.
// Measured apart, the two can land minutes and cores apart, and their ratio then shows the
// machine more than the panel.
void BM_Flood_181x181_PanelAndField(benchmark::State& state) {
    MainPart panel;
    ReadyPanel(panel, kFloodSize, false);
    Grid grid;
    ReadyField(grid, kFloodSize, true);
    using Clock = std::chrono::steady_clock;
    const auto click = [](Grid& field) {
        const Clock::time_point start = Clock::now();
        OpeningClick(field);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double fieldSeconds = 0;
    for (auto _ : state) {
        panel.BuildGrid();
        state.SetIterationTime(click(*panel.Grid1()));
        grid.DrawGrid();
        fieldSeconds += click(grid);
    }
    state.counters["field_us"] = benchmark::Counter(fieldSeconds * 1e6, benchmark::Counter::kAvgIterations);
    if (panel.Grid1()->Enabled() || grid.Enabled()) state.SkipWithError("the click did not open the field");
}
BENCHMARK(BM_Flood_181x181_PanelAndField)->UseManualTime()->Unit(benchmark::kMillisecond);

// A depth-first flood with an explicit stack over one byte per tile: bombs are counted around
// each tile as it opens, and only tiles with no bomb around open their neighbours. The only bomb
// is the bottom-right tile.
void PlainFlood(benchmark::State& state, int rows, int cols) {
    const int cells = rows * cols;
    std::vector<uint8_t> bomb(static_cast<size_t>(cells), 0);
    bomb[static_cast<size_t>(cells - 1)] = 1;
    std::vector<uint8_t> open(static_cast<size_t>(cells));
    std::vector<int> stack;
    stack.reserve(static_cast<size_t>(cells));
    for (auto _ : state) {
        std::fill(open.begin(), open.end(), 0);
        stack.assign(1, 0);
        open[0] = 1;
        int opened = 0;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++opened;
            const int row = at / cols, col = at % cols;
            int around = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr, c = col + dc;
                    if ((dr || dc) && r >= 0 && r < rows && c >= 0 && c < cols)
                        around += bomb[static_cast<size_t>(r * cols + c)];
                }
            if (around) continue;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr, c = col + dc;
                    if (r < 0 || r >= rows || c < 0 || c >= cols) continue;
                    const auto next = static_cast<size_t>(r * cols + c);
                    if (!open[next] && !bomb[next]) {
                        open[next] = 1;
                        stack.push_back(static_cast<int>(next));
                    }
                }
        }
        benchmark::DoNotOptimize(opened);
    }
}

void BM_Floor_Flood_181x181(benchmark::State& state) { PlainFlood(state, kFloodSize.rows, kFloodSize.cols); }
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

// --- growth --------------------------------------------------------------------------------

void GrowDrawGrid(benchmark::State& state, FieldSize size) {
    Grid grid;
    ReadyField(grid, size, false);
    for (auto _ : state) grid.DrawGrid();
}

void GrowPaint(benchmark::State& state, FieldSize size) {
    Grid grid;
    ReadyField(grid, size, false);
    grid.DrawGrid();
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        Paint(grid, image);
    }
}

void GrowDrawAndPaint(benchmark::State& state, FieldSize size) {
    Grid grid;
    ReadyField(grid, size, false);
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.DrawGrid();
        Paint(grid, image);
    }
}

// The full paint that follows the click opening the field: every tile shows a new picture.
void GrowPaintAfterClick(benchmark::State& state, FieldSize size) {
    Grid grid;
    ReadyField(grid, size, true);
    QImage image(grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        grid.DrawGrid();
        grid.render(&image);
        OpeningClick(grid);
        state.ResumeTiming();
        Paint(grid, image);
    }
}

// The same click on a shown game panel, through to the repainted window.
void GrowFloodShown(benchmark::State& state, FieldSize size) {
    MainPart panel;
    ReadyPanel(panel, size, true);
    for (auto _ : state) {
        state.PauseTiming();
        panel.BuildGrid();
        QApplication::processEvents();
        state.ResumeTiming();
        OpeningClick(*panel.Grid1());
        QApplication::processEvents();
    }
    if (panel.Grid1()->Enabled()) state.SkipWithError("the click did not open the field");
}

// A right press and release through the window on one tile of a shown game panel, then the
// repaint: the tile cycles through flag, question mark and covered.
void GrowPress(benchmark::State& state, FieldSize size, bool lastTile) {
    MainPart panel;
    ReadyPanel(panel, size, true);
    const int row = lastTile ? size.rows - 1 : 0, col = lastTile ? size.cols - 1 : 0;
    const QPoint at = panel.Grid1()->mapTo(&panel, QPoint(3 + col * 16 + 8, 3 + row * 16 + 8));
    const auto press = [&] {
        QTest::mousePress(panel.windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(panel.windowHandle(), Qt::RightButton, {}, at);
        QApplication::processEvents();
    };
    press();
    const int flagged = panel.Grid1()->ShownPicture(lastTile ? size.Tiles() : 1);
    press();
    press();
    if (flagged != artwork::tile::kFlag) {
        state.SkipWithError("the press did not reach the tile");
        return;
    }
    for (auto _ : state) press();
}

// The floor of the drawing figures: a ready image of the field's size blitted into another.
void GrowBlit(benchmark::State& state, FieldSize size) {
    Grid grid;
    ReadyField(grid, size, false);
    BlitField(state, grid);
}

// One line of the growth table: a figure, how each size's run is named, and its floor.
struct GrowthFigure {
    const char* label;
    const char* name;
    std::function<void(benchmark::State&, FieldSize)> run;
    const char* floor;  // the floor's name; an empty one means the press on 8 x 8
    const char* aim;
};

const std::vector<GrowthFigure>& GrowthFigures() {
    static const std::vector<GrowthFigure> figures{
        {"DrawGrid", "Grow/DrawGrid", GrowDrawGrid, "Grow/Blit", ""},
        {"full paint", "Grow/Paint", GrowPaint, "Grow/Blit", ""},
        {"DrawGrid + full paint", "Grow/DrawAndPaint", GrowDrawAndPaint, "Grow/Blit", "within 3x"},
        {"paint after the opening click", "Grow/PaintAfterClick", GrowPaintAfterClick, "Grow/Blit", ""},
        {"one-click flood (game panel)", "Grow/FloodPanel", GrowFloodPanel, "Grow/PlainFlood", ""},
        {"one-click flood (shown, painted)", "Grow/FloodShown", GrowFloodShown, "Grow/PlainFlood", ""},
        {"one-click flood (field alone)", "Grow/FloodField", GrowFloodField, "Grow/PlainFlood", ""},
        {"press + release, first tile", "Grow/PressFirst",
         [](auto& s, FieldSize f) { GrowPress(s, f, false); }, "", "within 1.5x"},
        {"press + release, last tile", "Grow/PressLast", [](auto& s, FieldSize f) { GrowPress(s, f, true); },
         "", "within 1.5x"},
    };
    return figures;
}

std::string GrowthName(const char* name, FieldSize size) { return std::string(name) + "/" + size.Name(); }

void RegisterGrowth() {
    for (const FieldSize size : GrowthSizes()) {
        benchmark::RegisterBenchmark(GrowthName("Grow/Blit", size).c_str(), GrowBlit, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            GrowthName("Grow/PlainFlood", size).c_str(),
            [size](benchmark::State& state) { PlainFlood(state, size.rows, size.cols); })
            ->Unit(benchmark::kMicrosecond);
        for (const GrowthFigure& figure : GrowthFigures())
            benchmark::RegisterBenchmark(GrowthName(figure.name, size).c_str(), figure.run, size)
                ->Unit(benchmark::kMicrosecond);
    }
}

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
                for (const auto& [counter, value] : run.counters) m_us[name + ":" + counter] = value;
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

// The growth table: per figure and size the median, the cost per tile, the floor of the same
// size and the ratio; where the figure has an aim, whether the ratio meets it.
void PrintGrowth(const PairReporter& reporter) {
    std::printf("\nGrowth of the field's costs (real time; floors of the same size, same run):\n");
    std::printf("%-31s %-9s %12s %12s %12s %9s   %s\n", "figure", "size", "time us", "per tile ns",
                "floor us", "ratio", "aim");
    for (const GrowthFigure& figure : GrowthFigures()) {
        for (const FieldSize size : GrowthSizes()) {
            const double us = reporter.Us(GrowthName(figure.name, size));
            const std::string floorName = *figure.floor
                                              ? GrowthName(figure.floor, size)
                                              : GrowthName("Grow/PressFirst", GrowthSizes().front());
            const double floor = reporter.Us(floorName);
            if (us < 0 || floor <= 0) continue;
            const double ratio = us / floor;
            std::string aim = figure.aim;
            if (!aim.empty()) {
                const double most = aim == "within 3x" ? 3.0 : 1.5;
                aim += ratio <= most ? "  (met)" : "  (NOT met)";
            }
            std::printf("%-31s %-9s %12.1f %12.2f %12.1f %8.2fx   %s\n", figure.label,
                        (std::to_string(size.rows) + " x " + std::to_string(size.cols)).c_str(), us,
                        us * 1000.0 / size.Tiles(), floor, ratio, aim.c_str());
        }
    }
    std::printf(
        "(floors: a blit of a ready image of the field's size; a plain flood of the same size; "
        "the press on the first tile of 8 x 8)\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    RegisterGrowth();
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
    PrintPair(reporter, "flood, 181 x 181, panel / field", "BM_Flood_181x181_PanelAndField",
              "BM_Flood_181x181_PanelAndField:field_us", "within 1.5x (in turns, one run)");
    PrintPair(reporter, "press and release at Expert", "BM_Press_Expert", "BM_Floor_Press_Expert",
              "within 1 ms");
    PrintGrowth(reporter);
    benchmark::Shutdown();
    return 0;
}
