// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The settings store reads and writes the store on every call (no cache), and every win reads,
// sorts and writes a best-times table: these figures show what that costs.
#include "besttimes.h"
#include "cregsettings.h"
#include "mstringsortroutines.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_GetSetting(benchmark::State& state) {
    CRegSettings store;
    store.SaveSetting("LastGrid", "Rows", "16");
    for (auto _ : state) benchmark::DoNotOptimize(store.GetSetting("LastGrid", "Rows", "8"));
}
BENCHMARK(BM_GetSetting);

void BM_SaveSetting(benchmark::State& state) {
    CRegSettings store;
    int i = 0;
    for (auto _ : state) store.SaveSetting("LastGrid", "Rows", QString::number(i++ % 100));
}
BENCHMARK(BM_SaveSetting);

// A whole win on a full table: lock, read, sort, ask, read again, place, write.
void BM_RecordBestTime(benchmark::State& state) {
    CRegSettings store;
    const BestTimes::NameAsker ask = [](const QString&, const QString&, const QString&) {
        return QString("Ann");
    };
    for (auto _ : state) {
        store.SaveSetting("BestTimes8810", "Top 10", BestTimes::kDefaultTable);
        BestTimes::RecordBestTime(store, 8, 8, 10, 45, ask);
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
