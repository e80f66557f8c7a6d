// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Stored statistics of any text, read back, then a run of game events counted into them. The
// reader may not fail and gives consistent figures that store and read back unchanged; counting
// keeps them so, adds exactly one game per game ended, and no game ends after the window closed.
// In memory, without Qt or the settings store.
#include "cgametally.h"
#include "statisticsrules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

void RequireConsistent(const FieldStatistics& f) {
    using Statistics::kMaxSeconds;
    Require(f.Played >= 0, "played not negative");
    Require(f.Won >= 0 && f.Won <= f.Played, "won within played");
    Require(f.CurrentStreak <= f.Won && -static_cast<int64_t>(f.CurrentStreak) <= f.Played - f.Won,
            "current streak within its games");
    Require(f.LongestWinningStreak >= 0 && f.LongestWinningStreak <= f.Won, "winning streak within the wins");
    Require(f.LongestLosingStreak >= 0 && f.LongestLosingStreak <= f.Played - f.Won,
            "losing streak within the losses");
    Require(f.WinningTimeCount >= 0 && f.WinningTimeCount <= f.Won, "timed wins within the wins");
    Require(f.WinningTimeTotal >= 0 &&
                f.WinningTimeTotal <= static_cast<int64_t>(f.WinningTimeCount) * kMaxSeconds,
            "time total within the timer");
    Require(Statistics::FromTexts(Statistics::ToTexts(f)) == f, "figures read back as stored");
    const int32_t rate = Statistics::WinRatePercent(f);
    Require(rate >= 0 && rate <= 100 && (rate == 100) == (f.Played > 0 && f.Won == f.Played), "win rate");
    const std::optional<int32_t> average = Statistics::AverageWinningSeconds(f);
    Require(average.has_value() == (f.WinningTimeCount > 0) &&
                (!average || (*average >= 0 && *average <= kMaxSeconds)),
            "average time");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Statistics::StoredTexts texts;
    for (std::string& text : texts) text = in.ConsumeRandomLengthString(24);
    FieldStatistics figures = Statistics::FromTexts(texts);
    RequireConsistent(figures);

    const FieldSize field{8, 8, 10};
    cGameTally tally;
    bool closed = false;
    while (in.remaining_bytes() > 0) {
        const uint8_t step = in.ConsumeIntegral<uint8_t>();
        std::optional<FinishedGame> game;
        if (step % 9 == 7) {
            tally.MouseDown(field);
        } else if (step % 9 == 8) {
            game = tally.Close();
            closed = true;
        } else {
            // The step read as a GridEvent code: a new field, a loss or a win are news for the
            // counting rules; the marks' codes bear on no game, and the window hands none on.
            const int32_t time = in.ConsumeIntegral<int32_t>();
            const int code = step % 9;
            if (code == 0) game = tally.News(FieldNews::NewField, field, time);
            if (code == 1) game = tally.News(FieldNews::Lost, field, time);
            if (code == 6) game = tally.News(FieldNews::Solved, field, time);
        }
        if (!game) continue;
        Require(!closed || step % 9 == 8, "no game ends after the close");
        const FieldStatistics before = figures;
        Statistics::CountGame(figures, game->Result, game->Seconds);
        RequireConsistent(figures);
        // Compared in 64 bits: a count already at its largest value must not overflow the check.
        const auto next = [](int32_t count) { return static_cast<int64_t>(count) + 1; };
        Require(figures.Played == next(before.Played) || before.Played == INT32_MAX, "one game counted");
        Require(
            (figures.Won == next(before.Won)) == (game->Result == GameResult::Won) || before.Won == INT32_MAX,
            "a win counted as won");
    }
    return 0;
}
