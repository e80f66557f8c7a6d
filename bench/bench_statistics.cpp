// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A player who tries many custom sizes builds a big store: every size played has a statistics
// section, and every size won a best-times table. These figures show what the Statistics
// command (the whole command: the store read, the window filled and shown) and one game end cost
// on a store of that many sizes.
#include "besttimes.h"
#include "cregsettings.h"
#include "frmfusefield.h"
#include "frmstatistics.h"
#include "statisticsstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

QString g_storeFile;

// The size of the i-th stored section: every size distinct.
FieldSize NthSize(int i) { return {8 + i % 17, 8 + (i / 17) % 23, 10 + i / (17 * 23)}; }

// Writes a store of `sizes` statistics sections as the game writes them, one in ten with a
// best-times table, and the last field.
void WriteStore(int sizes) {
    QByteArray text = "[LastGrid]\nBombs=10\nCols=8\nRows=8\nType=Beginner\n";
    for (int i = 0; i < sizes; ++i) {
        const FieldSize size = NthSize(i);
        text += "\n[" + Statistics::Section(size).toLatin1() + "]\nBombs=" + QByteArray::number(size.Bombs) +
                "\nCols=" + QByteArray::number(size.Cols) +
                "\nCurrentStreak=1\nLongestLosingStreak=1\nLongestWinningStreak=1\nPlayed=2\nRows=" +
                QByteArray::number(size.Rows) + "\nWinningTimeCount=1\nWinningTimeTotal=45\nWon=1\n";
        if (i % 10 == 0)
            text += "\n[" + BestTimes::Section(size).toLatin1() +
                    "]\nTop%2010=\" 45,Ann~990,Anonymous~991,Anonymous~992,Anonymous~993,Anonymous~994,"
                    "Anonymous~995,Anonymous~996,Anonymous~997,Anonymous~998,Anonymous\"\n";
    }
    QDir().mkpath(QFileInfo(g_storeFile).absolutePath());
    QFile file(g_storeFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(text);
}

// The Statistics command from the menu until its window is shown and closed again.
void BM_OpenStatistics(benchmark::State& state) {
    WriteStore(static_cast<int>(state.range(0)));
    frmFuseField window;
    int shownSizes = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, [&] {
            if (auto* shown = qobject_cast<frmStatistics*>(QApplication::activeModalWidget())) {
                shownSizes = shown->lstSizes()->count();
                shown->close();
            }
        });
        window.mnuGameStatistics()->trigger();
    }
    state.counters["sizes"] = static_cast<double>(state.range(0));
    state.counters["listed"] = shownSizes;
}
BENCHMARK(BM_OpenStatistics)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The Statistics command's look at the store alone: the settings file read (by the scan of our
// own, or by QSettings where the scan cannot be used: "qsettings"), every size's figures and best
// time.
void BM_StatisticsSnapshot(benchmark::State& state) {
    WriteStore(static_cast<int>(state.range(0)));
    if (state.range(1) != 0) {
        // A comment line, which the scan does not read: the whole look goes through QSettings.
        QFile file(g_storeFile);
        if (file.open(QIODevice::Append)) file.write("; a comment\n");
    }
    const CRegSettings store;
    std::size_t sizes = 0;
    bool scanned = false;
    for (auto _ : state) {
        const Statistics::Snapshot snapshot(store);
        scanned = snapshot.Scanned();
        const auto figures = snapshot.StoredFigures();
        for (const auto& [size, stored] : figures) benchmark::DoNotOptimize(snapshot.BestTime(size));
        sizes = figures.size();
    }
    state.counters["sizes"] = static_cast<double>(sizes);
    state.counters["qsettings"] = scanned ? 0 : 1;
}
BENCHMARK(BM_StatisticsSnapshot)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// One game end (a loss on Beginner) counted into a store of that many sizes: lock, read, count,
// write.
void BM_RecordGameBigStore(benchmark::State& state) {
    WriteStore(static_cast<int>(state.range(0)));
    CRegSettings store;
    const FinishedGame game{{8, 8, 10}, GameResult::Lost, 0};
    for (auto _ : state) benchmark::DoNotOptimize(Statistics::RecordGame(store, game));
    state.counters["sizes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RecordGameBigStore)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;  // never the player's own store
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    g_storeFile = dir.path() + QStringLiteral("/FuseField/FuseField.conf");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
