// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The settings store reads and writes the store on every call (no cache), every win reads,
// sorts and writes a best-times table, and every game end reads and writes the statistics of its
// field size: these figures show what that costs.
#include "besttimes.h"
#include "cregsettings.h"
#include "mstringsortroutines.h"
#include "statisticsstore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

void BM_GetSetting(benchmark::State& state) {
    CRegSettings store;
    if (!store.SaveSetting("LastGrid", "Rows", "16")) state.SkipWithError("the store took no value");
    for (auto _ : state) benchmark::DoNotOptimize(store.GetSetting("LastGrid", "Rows", "8"));
}
BENCHMARK(BM_GetSetting);

void BM_SaveSetting(benchmark::State& state) {
    CRegSettings store;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.SaveSetting("LastGrid", "Rows", QString::number(i++ % 100)));
}
BENCHMARK(BM_SaveSetting);

// A whole win on a full table: lock, read, sort, ask, read again, place, write.
void BM_RecordBestTime(benchmark::State& state) {
    CRegSettings store;
    const BestTimes::NameAsker ask = [](const QString&, const QString&, const QString&) {
        return QString("Ann");
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.SaveSetting("BestTimes8810", "Top 10", BestTimes::kDefaultTable));
        benchmark::DoNotOptimize(BestTimes::RecordBestTime(store, {8, 8, 10}, 45, ask));
    }
}
BENCHMARK(BM_RecordBestTime);

void BM_SortStrings(benchmark::State& state) {
    QStringList table = QString(BestTimes::kDefaultTable).split('~');
    for (auto _ : state) {
        QStringList items = table;
        MStringSortRoutines::SortStrings(items, true, state.range(0) != 0);
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_SortStrings)->Arg(1)->Arg(0);

// A hand-edited or damaged store can hold a table of any length: 100 000 entries is 1.1 MB of
// text, in the order a random store gives. Recording a win there reads, sorts and writes it twice.
constexpr int kBigTable = 100000;

QString BigTable() {
    std::mt19937 random(3);
    QStringList entries;
    entries.reserve(kBigTable);
    for (int i = 0; i < kBigTable; ++i)
        entries << BestTimes::TimeField(100 + static_cast<int>(random() % 900)) + ",Player" +
                       QString::number(i);
    return entries.join('~');
}

void BM_RecordBestTimeBigTable(benchmark::State& state) {
    CRegSettings store;
    const QString table = BigTable();
    const BestTimes::NameAsker ask = [](const QString&, const QString&, const QString&) {
        return QString("Ann");
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (!store.SaveSetting("BestTimes8810", "Top 10", table))
            state.SkipWithError("the store took no table");
        state.ResumeTiming();
        benchmark::DoNotOptimize(BestTimes::RecordBestTime(store, {8, 8, 10}, 45, ask));
    }
    state.counters["entries"] = kBigTable;
}
BENCHMARK(BM_RecordBestTimeBigTable)->Unit(benchmark::kMillisecond);

// The Best Times command on the same table: read, sort ignoring case, make the lines.
void BM_DisplayLinesBigTable(benchmark::State& state) {
    CRegSettings store;
    if (!store.SaveSetting("BestTimes8810", "Top 10", BigTable()))
        state.SkipWithError("the store took no table");
    for (auto _ : state) benchmark::DoNotOptimize(BestTimes::DisplayLines(store, {8, 8, 10}));
}
BENCHMARK(BM_DisplayLinesBigTable)->Unit(benchmark::kMillisecond);

// The sort alone on the big table, by character code (1) and ignoring case (0).
void BM_SortStringsBigTable(benchmark::State& state) {
    const QStringList table = BigTable().split('~');
    for (auto _ : state) {
        QStringList items = table;
        MStringSortRoutines::SortStrings(items, true, state.range(0) != 0);
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_SortStringsBigTable)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A game end: lock, read the seven figures of its size, count, write them and the size in one
// update of the store.
void BM_RecordGame(benchmark::State& state) {
    CRegSettings store;
    const FinishedGame game{{8, 8, 10}, GameResult::Won, 45};
    for (auto _ : state) benchmark::DoNotOptimize(Statistics::RecordGame(store, game));
}
BENCHMARK(BM_RecordGame);

// Opening the Statistics window lists the sizes that have games: every statistics section of the
// store is read. A player who tries many custom sizes has many.
void BM_StoredSizes(benchmark::State& state) {
    CRegSettings store;
    for (int i = 0; i < state.range(0); ++i)
        if (!Statistics::RecordGame(store, {{8 + i % 17, 8 + i / 17, 10}, GameResult::Lost, 0}))
            state.SkipWithError("the store took no game");
    for (auto _ : state) benchmark::DoNotOptimize(Statistics::StoredSizes(store));
    state.counters["sizes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StoredSizes)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;  // never the player's own store
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
