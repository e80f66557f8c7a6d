// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// How the statistics' values print in a failing test: every figure with its name, and a field
// size as rows × columns × bombs. Found by GoogleTest through the values' own namespace.
#pragma once

#include "statisticsrules.h"

#include <ostream>

inline void PrintTo(const FieldSize& s, std::ostream* os) {
    *os << s.Rows << "x" << s.Cols << "x" << s.Bombs << (s.Logic ? " logic" : "");
}

inline void PrintTo(const FieldStatistics& f, std::ostream* os) {
    *os << "{played " << f.Played << ", won " << f.Won << ", streak " << f.CurrentStreak << ", longest "
        << f.LongestWinningStreak << "/" << f.LongestLosingStreak << ", time " << f.WinningTimeTotal << "/"
        << f.WinningTimeCount << ", best 3BV/s " << f.BestThreeBVPerSecond << ", efficiency "
        << f.WonEfficiencyTotal << "/" << f.WonEfficiencyCount << "}";
}

inline void PrintTo(const FinishedGame& g, std::ostream* os) {
    const char* result = g.Result == GameResult::Won    ? "won"
                         : g.Result == GameResult::Lost ? "lost"
                                                        : "abandoned";
    PrintTo(g.Size, os);
    *os << " " << result << " in " << g.Seconds << " s";
}
