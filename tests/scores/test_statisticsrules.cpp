// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The statistics' counting rules: whole game histories fed to the tally as the main window feeds
// it, counted per field size, and the figures read back from stored texts.
#include "cgametally.h"
#include "statisticsprinter.h"
#include "statisticsrules.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Statistics::CountGame;
using Statistics::FromTexts;
using Statistics::ToTexts;

const FieldSize kBeginner{8, 8, 10};
const FieldSize kExpert{16, 30, 99};

using Tallies = std::map<std::tuple<int32_t, int32_t, int32_t>, FieldStatistics>;
FieldStatistics& At(Tallies& tallies, const FieldSize& size) {
    return tallies[{size.Rows, size.Cols, size.Bombs}];
}

// Plays a history on a Beginner field and counts every game it ends. Steps, separated by
// spaces: "d" a press on the field (any button), "w:S" the field solved with the timer at S,
// "l" a bomb uncovered, "f" / "q" / "u" a flag placed / turned into a question mark / removed,
// "n" a new field of the same size (F2, the face, the same level), "x" the Expert level chosen
// (a new field of another size), "h" a hint (it raises no event: the panel flashes a tile and
// adds a second to the timer), "c" the window closed.
Tallies Play(const std::string& history) {
    cGameTally tally;
    FieldSize size = kBeginner;
    Tallies tallies;
    auto count = [&](const std::optional<FinishedGame>& game) {
        if (game) CountGame(At(tallies, game->Size), game->Result, game->Seconds);
    };
    std::istringstream steps(history);
    for (std::string step; steps >> step;) {
        if (step == "d") {
            tally.MouseDown(size);
        } else if (step.rfind("w:", 0) == 0) {
            count(tally.News(FieldNews::Solved, size, std::stoi(step.substr(2))));
        } else if (step == "l") {
            count(tally.News(FieldNews::Lost, size, 0));
        } else if (step == "f" || step == "q" || step == "u") {
            // Marks bear on no game: the window hands the counting rules no news of them.
        } else if (step == "n" || step == "x") {
            if (step == "x") size = kExpert;  // the panel has the new size before the field is built
            count(tally.News(FieldNews::NewField, size, 0));
        } else if (step == "c") {
            count(tally.Close());
        } else if (step != "h") {
            ADD_FAILURE() << "unknown step " << step;
        }
    }
    return tallies;
}

TEST(GameTally, HistoriesCountEachGameOnceOnTheSizeItWasPlayedOn) {
    struct Case {
        const char* what;
        const char* history;
        FieldStatistics beginner;  // Played, Won, CurrentStreak, Longest win / loss, time total, count
        FieldStatistics expert;
    } cases[] = {
        {"nothing pressed is no game", "n n h n c", {}, {}},
        {"a win", "d w:45", {1, 1, 1, 1, 0, 45, 1}, {}},
        {"a loss", "d l", {1, 0, -1, 0, 1, 0, 0}, {}},
        {"abandoned by a new field", "d n", {1, 0, -1, 0, 1, 0, 0}, {}},
        {"a flag is a press: abandoned", "d f q u n", {1, 0, -1, 0, 1, 0, 0}, {}},
        {"the game ends once: nothing after the loss counts", "d l d w:9 l n", {1, 0, -1, 0, 1, 0, 0}, {}},
        {"the window closed in play", "d c", {1, 0, -1, 0, 1, 0, 0}, {}},
        {"the window closed after a win", "d w:10 c", {1, 1, 1, 1, 0, 10, 1}, {}},
        {"nothing counts after the window closed", "c d w:5 n", {}, {}},
        {"a hint before the first press is no game, its second is in the time",
         "h n h d w:11",
         {1, 1, 1, 1, 0, 11, 1},
         {}},
        {"a new field during the hint's flash abandons the game", "d h n h d w:5", {2, 1, 1, 1, 1, 5, 1}, {}},
        {"a new level counts the abandoned game on the old size",
         "d x d w:100",
         {1, 0, -1, 0, 1, 0, 0},
         {1, 1, 1, 1, 0, 100, 1}},
        {"a win reported without a press still counts", "w:7", {1, 1, 1, 1, 0, 7, 1}, {}},
        {"streaks: abandoned games are losses",
         "d w:10 n d w:20 n d w:30 n d l n d n d w:40",
         {6, 4, 1, 3, 2, 100, 4},
         {}},
        {"a losing streak runs on", "d l n d n d l n d c", {4, 0, -4, 0, 4, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tallies tallies = Play(c.history);
        EXPECT_EQ(At(tallies, kBeginner), c.beginner);
        EXPECT_EQ(At(tallies, kExpert), c.expert);
        EXPECT_EQ(tallies.size(), 2u) << "a game was counted on a size never played";
    }
}

TEST(GameTally, TheGameKeepsTheSizeItBeganWith) {
    cGameTally tally;
    tally.MouseDown(kBeginner);
    EXPECT_TRUE(tally.GameOn());
    tally.MouseDown(kExpert);  // later presses change nothing
    EXPECT_EQ(tally.News(FieldNews::NewField, kExpert, 0),
              (FinishedGame{kBeginner, GameResult::Abandoned, 0}));
    EXPECT_FALSE(tally.GameOn());
    tally.MouseDown(kExpert);
    EXPECT_EQ(tally.News(FieldNews::Solved, kExpert, 321), (FinishedGame{kExpert, GameResult::Won, 321}));
    EXPECT_EQ(tally.News(FieldNews::Solved, kExpert, 322), std::nullopt);
}

TEST(FieldStatistics, RatesAndAverages) {
    struct Case {
        int32_t played, won;
        int64_t timeTotal;
        int32_t timeCount;
        int32_t percent;
        std::optional<int32_t> average;
    } cases[] = {
        {0, 0, 0, 0, 0, std::nullopt},
        {3, 2, 61, 2, 67, 31},  // 66.7 % and 30.5 s round up
        {3, 1, 10, 1, 33, 10},
        {8, 1, 0, 0, 13, std::nullopt},      // 12.5 % rounds up
        {200, 199, 0, 0, 99, std::nullopt},  // not 100 while a game was lost
        {300, 1, 0, 0, 1, std::nullopt},     // not 0 once a game was won
        {5, 5, 5 * 32767, 5, 100, 32767},
    };
    for (const Case& c : cases) {
        FieldStatistics f;
        f.Played = c.played;
        f.Won = c.won;
        f.WinningTimeTotal = c.timeTotal;
        f.WinningTimeCount = c.timeCount;
        EXPECT_EQ(Statistics::WinRatePercent(f), c.percent) << c.won << "/" << c.played;
        EXPECT_EQ(Statistics::AverageWinningSeconds(f), c.average) << c.timeTotal << "/" << c.timeCount;
    }
}

TEST(FieldStatistics, CountsStopAtTheirLargestValueAndStayConsistent) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    FieldStatistics f{kMax, kMax - 1, kMax - 1, kMax - 1, 1, 100, 5};
    // A time beyond the timer counts as its largest. Played cannot grow, so the one loss it
    // allowed is taken by the win and the longest losing streak follows.
    CountGame(f, GameResult::Won, 40000);
    EXPECT_EQ(f, (FieldStatistics{kMax, kMax, kMax, kMax, 0, 100 + 32767, 6}));
    CountGame(f, GameResult::Won, 1);
    EXPECT_EQ(f.Won, kMax);
    EXPECT_EQ(f.CurrentStreak, kMax);

    FieldStatistics losing{kMax, 0, -(kMax - 1), 0, kMax - 1, 0, 0};
    CountGame(losing, GameResult::Abandoned, 0);
    CountGame(losing, GameResult::Lost, 0);
    EXPECT_EQ(losing, (FieldStatistics{kMax, 0, -kMax, 0, kMax, 0, 0}));
    EXPECT_EQ(FromTexts(ToTexts(losing)), losing);
}

TEST(FieldStatistics, StoredTextsReadBackAndBadValuesAreRepairedOneByOne) {
    const FieldStatistics good{12, 5, -2, 3, 4, 400, 5};
    EXPECT_EQ(ToTexts(good), (Statistics::StoredTexts{"12", "5", "-2", "3", "4", "400", "5"}));
    EXPECT_EQ(FromTexts(ToTexts(good)), good);
    EXPECT_FALSE(Statistics::NeedsRepair(ToTexts(good)));
    EXPECT_EQ(FromTexts({}), FieldStatistics{});  // nothing stored
    EXPECT_FALSE(Statistics::NeedsRepair({}));

    // Each value is read on its own; the set is then brought to the nearest consistent one.
    struct Case {
        const char* what;
        Statistics::StoredTexts texts;
        FieldStatistics read;
    } cases[] = {
        {"spaces around", {" 12 ", "5", " -2", "3", "4", "400", "5"}, good},
        {"played beyond 64 bits: the least the others allow",
         {"99999999999999999999", "3", "-2", "2", "4", "120", "3"},
         {7, 3, -2, 2, 4, 120, 3}},
        {"played negative", {"-5", "3", "1", "2", "1", "100", "3"}, {4, 3, 1, 2, 1, 100, 3}},
        {"played as a fraction or in hex",
         {"7.0", "3", "0", "2", "0x7", "100", "3"},
         {3, 3, 0, 2, 0, 100, 3}},
        {"won unreadable: at least the timed wins",
         {"12", "five", "-2", "3.0", "4", "4e2", "5"},
         {12, 5, -2, 0, 4, 0, 0}},
        {"nothing readable", {"+12", "5x", "--2", "", " ", "0x10", "5 5"}, {}},
        {"beyond 32 bits", {"2147483648", "0", "0", "0", "0", "0", "0"}, {}},
        {"more won than played: played is raised",
         {"4", "5", "2", "2", "1", "10", "1"},
         {5, 5, 2, 2, 0, 10, 1}},
        {"a winning streak longer than the wins",
         {"12", "5", "6", "6", "4", "400", "5"},
         {12, 5, 5, 5, 4, 400, 5}},
        {"a losing streak longer than the losses",
         {"12", "5", "-8", "3", "8", "400", "5"},
         {12, 5, -7, 3, 7, 400, 5}},
        {"negative counts", {"-1", "-1", "0", "-3", "-3", "-400", "-5"}, {}},
        {"more timed wins than wins: no average",
         {"12", "5", "-2", "3", "4", "400", "6"},
         {12, 5, -2, 3, 4, 0, 0}},
        {"a time total beyond the timer: no average",
         {"12", "5", "-2", "3", "4", "163836", "5"},
         {12, 5, -2, 3, 4, 0, 0}},
        {"a time total beyond 64 bits: no average",
         {"7", "3", "-1", "2", "2", "99999999999999999999", "3"},
         {7, 3, -1, 2, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromTexts(c.texts), c.read) << c.what;
        EXPECT_EQ(Statistics::NeedsRepair(c.texts), ToTexts(c.read) != c.texts) << c.what;
        EXPECT_EQ(FromTexts(ToTexts(c.read)), c.read) << c.what;  // a repaired set is consistent
    }
}

TEST(FieldStatistics, CountingOverRepairedFiguresWritesThemOverConsistently) {
    FieldStatistics f = FromTexts({"4", "5", "-3", "9", "3", "junk", "9"});
    EXPECT_EQ(f, (FieldStatistics{5, 5, 0, 5, 0, 0, 0}));
    CountGame(f, GameResult::Won, 30);
    EXPECT_EQ(f, (FieldStatistics{6, 6, 1, 5, 0, 30, 1}));
    EXPECT_EQ(FromTexts(ToTexts(f)), f);
}

// The wins' figures: the best 3BV per second and the average efficiency, from the wins alone.
TEST(FieldStatistics, WinFiguresCountOnlyWinsAndReadBackOnTheirOwn) {
    struct Step {
        const char* what;
        GameResult result;
        WinFigures win;
        std::optional<double> best;        // 3BV per second after the game
        std::optional<double> efficiency;  // average, percent
    } steps[] = {
        {"a loss before any win", GameResult::Lost, {}, std::nullopt, std::nullopt},
        {"a win", GameResult::Won, {1250, 667}, 1.25, 66.7},
        {"a faster win", GameResult::Won, {2500, 1000}, 2.5, 83.35},
        {"a slower win lowers no best", GameResult::Won, {800, 333}, 2.5, 66.6667},
        {"a loss, though its figures came", GameResult::Lost, {9000, 2000}, 2.5, 66.6667},
        {"an abandoned game", GameResult::Abandoned, {9000, 2000}, 2.5, 66.6667},
        {"a win without a record", GameResult::Won, {}, 2.5, 66.6667},
        {"a win in no time: efficiency only", GameResult::Won, {std::nullopt, 1500}, 2.5, 87.5},
    };
    FieldStatistics f;
    for (const Step& step : steps) {
        CountGame(f, step.result, 10, step.win);
        EXPECT_EQ(Statistics::BestThreeBVPerSecond(f), step.best) << step.what;
        const std::optional<double> average = Statistics::AverageEfficiencyPercent(f);
        ASSERT_EQ(average.has_value(), step.efficiency.has_value()) << step.what;
        if (average) {
            EXPECT_NEAR(*average, *step.efficiency, 1e-3) << step.what;
        }
        // What is stored reads back the same.
        FieldStatistics read = FromTexts(ToTexts(f));
        Statistics::ReadWinTexts(read, Statistics::ToWinTexts(f));
        EXPECT_EQ(read, f) << step.what;
    }
    EXPECT_EQ(Statistics::ToWinTexts(f), (Statistics::WinTexts{"2500", "3500", "4"}));

    // The analysis's figures in the stored units.
    EXPECT_EQ(Statistics::ToWinFigures(1.2346, 200.0 / 3), (WinFigures{1235, 667}));
    EXPECT_EQ(Statistics::ToWinFigures(0.0001, 0.0), (WinFigures{1, 0}));  // the least there is
    EXPECT_EQ(Statistics::ToWinFigures(std::nullopt, 1e12),
              (WinFigures{std::nullopt, Statistics::kMaxEfficiency}));
    EXPECT_EQ(Statistics::ToWinFigures(std::numeric_limits<double>::infinity(), std::nullopt),
              (WinFigures{std::numeric_limits<int32_t>::max(), std::nullopt}));
}

TEST(FieldStatistics, StoredWinFiguresAreReadOneByOneAndAFileWithoutThemNeedsNoRepair) {
    const Statistics::StoredTexts counts = ToTexts(FieldStatistics{12, 5, -2, 3, 4, 400, 5});
    struct Case {
        const char* what;
        Statistics::WinTexts texts;
        int32_t best;
        int64_t total;
        int32_t count;
        bool repair;
    } cases[] = {
        {"a file from before them: none, no repair", {"", "", ""}, 0, 0, 0, false},
        {"good values", {"1250", "3000", "4"}, 1250, 3000, 4, false},
        {"spaces around", {" 1250", "3000 ", "4"}, 1250, 3000, 4, true},
        {"a best as a decimal fraction", {"1.25", "3000", "4"}, 0, 3000, 4, true},
        {"a best beyond 32 bits", {"2147483648", "3000", "4"}, 0, 3000, 4, true},
        {"a negative best", {"-5", "3000", "4"}, 0, 3000, 4, true},
        {"a count unreadable: no average", {"1250", "3000", "four"}, 1250, 0, 0, true},
        {"a total missing: no average", {"1250", "", "4"}, 1250, 0, 0, true},
        {"more efficiencies than wins: no average", {"1250", "3000", "6"}, 1250, 0, 0, true},
        {"a total beyond the count's highest", {"1250", "163835001", "5"}, 1250, 0, 0, true},
    };
    for (const Case& c : cases) {
        FieldStatistics f = FromTexts(counts);
        Statistics::ReadWinTexts(f, c.texts);
        EXPECT_EQ(f.BestThreeBVPerSecond, c.best) << c.what;
        EXPECT_EQ(f.WonEfficiencyTotal, c.total) << c.what;
        EXPECT_EQ(f.WonEfficiencyCount, c.count) << c.what;
        EXPECT_EQ(f.WinningTimeTotal, 400) << c.what;  // the other figures are left alone
        EXPECT_EQ(Statistics::NeedsRepair(counts, c.texts), c.repair) << c.what;
    }
    // No win, no best; bad counts still need their repair with good win figures.
    FieldStatistics none = FromTexts(ToTexts(FieldStatistics{3, 0, -3, 0, 3, 0, 0}));
    Statistics::ReadWinTexts(none, {"1250", "0", "0"});
    EXPECT_EQ(none.BestThreeBVPerSecond, 0);
    EXPECT_TRUE(Statistics::NeedsRepair({"x", "5", "-2", "3", "4", "400", "5"}, {"", "", ""}));
}

}  // namespace
