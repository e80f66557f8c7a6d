// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Game records: the cost of recording a press (a recorded and an unrecorded Expert panel pressed
// in turns, so both meet the same load), the reading and the analysis of a record of a whole
// Expert game, and that record's size.
#include "counter.h"
#include "gamerecord.h"
#include "gamerecorder.h"
#include "grid.h"
#include "mainpart.h"
#include "recordanalysis.h"
#include "ticktimer.h"
#include "toppart.h"
#include "widgetbench.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// An Expert field, its bombs drawn from a fixed seed.
std::vector<int16_t> ExpertBombs() {
    std::vector<int16_t> ids(480);
    for (int16_t i = 0; i < 480; ++i) ids[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
    std::mt19937 random(26);
    std::shuffle(ids.begin(), ids.end(), random);
    ids.resize(99);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A whole Expert game as a patient player plays it: every bomb flagged, then every tile without
// one pressed in turn (those a flood has opened do nothing), 150 ms between moves and the
// timer's ticks among them: far more moves than a real game has.
std::string ExpertRecord() {
    const std::vector<int16_t> bombs = ExpertBombs();
    records::RecordHeader header{16, 30, bombs, false, records::RecordResult::Won, 0};
    std::string moves;
    int ms = 0;
    auto move = [&](const std::string& line) {
        moves += "wait 150\n" + line + '\n';
        ms += 150;
        if (ms % 1000 < 150) moves += "tick 1\n";
    };
    for (int16_t id : bombs) {
        move("down " + std::to_string(id) + " 2 0");
        move("up " + std::to_string(id) + " 2 0");
    }
    for (int16_t id = 1; id <= 480; ++id) {
        if (std::binary_search(bombs.begin(), bombs.end(), id)) continue;
        move("down " + std::to_string(id) + " 1 0");
        move("up " + std::to_string(id) + " 1 0");
    }
    header.TimerSeconds = ms / 1000;
    return records::HeaderText(header) + moves;
}

void BM_ReadRecord_Expert(benchmark::State& state) {
    const std::string text = ExpertRecord();
    for (auto _ : state) benchmark::DoNotOptimize(records::ReadRecord(text));
    const records::GameRecord record = *records::ReadRecord(text).record;
    state.counters["record_bytes"] = static_cast<double>(text.size());
    // A press is two moves (down, up); the bytes of a record grow with them.
    state.counters["bytes_per_press"] =
        static_cast<double>(text.size()) / (static_cast<double>(record.Moves.size()) / 2);
}
BENCHMARK(BM_ReadRecord_Expert)->Unit(benchmark::kMicrosecond);

void BM_Analyse_Expert(benchmark::State& state) {
    const std::string text = ExpertRecord();
    const records::GameRecord record = *records::ReadRecord(text).record;
    records::GameAnalysis figures;
    for (auto _ : state) {
        figures = records::Analyse(record);
        benchmark::DoNotOptimize(figures);
    }
    state.counters["3BV"] = figures.ThreeBV;
    state.counters["presses"] = figures.Presses();
    state.counters["moves"] = static_cast<double>(record.Moves.size());
}
BENCHMARK(BM_Analyse_Expert)->Unit(benchmark::kMicrosecond);

// Two Expert panels with one bomb, side by side in one window (so that pressing one after the
// other moves no focus between windows), a game begun on each; the left one with a recorder.
struct Panels {
    explicit Panels(bool recordLeft) : left(&window), right(&window) {
        for (MainPart* panel : {&left, &right}) {
            panel->InitProperties();
            panel->Grid1()->setFixedBombs(std::vector<int16_t>{480});
            panel->BuildGrid(16, 30, 1);
        }
        right.move(left.width() + 10, 0);
        window.resize(2 * left.width() + 10, left.height());
        if (recordLeft) new records::GameRecorder(left, &left);
        window.show();
        QApplication::processEvents();
        Press(left);  // the first press begins the game the recorder records
        Press(right);
    }
    void Press(MainPart& panel) {
        const QPoint at = panel.Grid1()->mapTo(&window, QPoint(3 + 8 * 16 + 8, 3 + 8 * 16 + 8));
        QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, at);
        QApplication::processEvents();
    }
    QWidget window;
    MainPart left;
    MainPart right;
};

// A right press and release on one covered tile (it cycles flag, question mark, covered), as in
// the press benchmark of the panel, on a recorded and an unrecorded panel in turns. The time is
// the recorded press's; the counters give both sides and their ratio. BENCH_RECORDS_NONE set
// leaves both sides unrecorded, which shows the pairing's own bias.
void BM_Press_Expert_RecordedAndNot(benchmark::State& state) {
    Panels panels(!std::getenv("BENCH_RECORDS_NONE"));
    using Clock = std::chrono::steady_clock;
    double recordedSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        panels.Press(panels.left);
        const auto middle = Clock::now();
        panels.Press(panels.right);
        const auto end = Clock::now();
        const double r = std::chrono::duration<double>(middle - start).count();
        recordedSeconds += r;
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(r);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["recorded_us"] = recordedSeconds / n * 1e6;
    state.counters["unrecorded_us"] = plainSeconds / n * 1e6;
    state.counters["ratio"] = plainSeconds > 0 ? recordedSeconds / plainSeconds : 0;
}
BENCHMARK(BM_Press_Expert_RecordedAndNot)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
