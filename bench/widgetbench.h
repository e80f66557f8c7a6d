// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The main of a benchmark program that paints widgets: an application on the offscreen platform
// (unless QT_QPA_PLATFORM names another), then every benchmark the command line selects.
#pragma once

#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstdlib>

inline int RunWidgetBenchmarks(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
