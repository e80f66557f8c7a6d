// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A seeded batch of random games through the real game panel, each step followed by the
// invariant check. The batch is a number of steps, so that it plays the same sessions on any
// machine; the build sets it for its preset (FUSEFIELD_PROOF_BUDGET: fewer steps under the
// sanitizers, where each costs many times more). Time only caps the batch. For other runs:
//   FUSEFIELD_PROOF_STEPS    run this many steps instead (e.g. 1000000), with no cap unless one is set
//   FUSEFIELD_PROOF_SECONDS  the time cap (default 180 s); a batch stopped by it says so
//   FUSEFIELD_PROOF_SEED     run only the session of this seed (to reproduce a failure)
//   FUSEFIELD_PROOF_SHARD    "K/N": play only every Nth session from the Kth on, and the Nth part
//                            of the steps, so that N runs side by side play the batch between them
#include "random_play.h"

#include <QProcess>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long long EnvNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

#ifndef FUSEFIELD_PROOF_BUDGET
#define FUSEFIELD_PROOF_BUDGET 1000000
#endif
constexpr long long kBudget = FUSEFIELD_PROOF_BUDGET;
constexpr long long kCapSeconds = 180;

constexpr uint64_t kFirstSeed = 20261224;

// The part of the batch one run plays: sessions `first`, `first + every`, ... (FUSEFIELD_PROOF_SHARD
// "K/N" gives first K - 1 and every N; a text that is not such a pair plays the whole batch).
struct Shard {
    uint64_t first = 0;
    uint64_t every = 1;
};

Shard ShardFromEnv() {
    const char* text = std::getenv("FUSEFIELD_PROOF_SHARD");
    unsigned part = 0, parts = 0;
    char rest = 0;
    if (!text || std::sscanf(text, "%u/%u%c", &part, &parts, &rest) != 2 || part < 1 || part > parts)
        return {};
    return {part - 1, parts};
}

// The offscreen platform warns at every fixed-size window; thousands of fields would bury the
// test's own report under that line.
void QuietSizeHints(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(message));
}

}  // namespace

TEST(RandomPlay, EveryInvariantHoldsInASeededBatch) {
    const long long asked = EnvNumber("FUSEFIELD_PROOF_STEPS", 0);
    // No cap for a number of steps asked for, unless a cap is asked for too.
    const double cap = static_cast<double>(EnvNumber("FUSEFIELD_PROOF_SECONDS", asked > 0 ? 0 : kCapSeconds));
    const long long onlySeed = EnvNumber("FUSEFIELD_PROOF_SEED", -1);
    const Shard shard = onlySeed >= 0 ? Shard{} : ShardFromEnv();
    const long long steps = (asked > 0 ? asked : kBudget) / static_cast<long long>(shard.every);

    qInstallMessageHandler(QuietSizeHints);
    proof::Totals totals;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool capped = false;
    const uint64_t firstSeed = onlySeed >= 0 ? static_cast<uint64_t>(onlySeed) : kFirstSeed + shard.first;
    for (uint64_t seed = firstSeed;; seed += shard.every) {
        proof::SessionResult result = proof::RunSession(seed, 5000, totals);
        if (result.failure) {
            const std::vector<proof::Step> shortest = proof::Shrink(result.steps, 60);
            const auto again = proof::Replay(shortest);
            FAIL() << "seed " << seed << " (FUSEFIELD_PROOF_SEED=" << seed << "): " << *result.failure << "\n"
                   << "shortest step list (" << shortest.size() << " of " << result.steps.size()
                   << " steps), failing with: " << again.value_or("(no longer fails)") << "\n"
                   << "as a fusefield-scenario file:\n"
                   << proof::ToScenario(shortest);
        }
        if (onlySeed >= 0 || totals.steps >= steps) break;
        if (cap > 0 && elapsed() >= cap) {
            capped = true;
            break;
        }
    }
    const double took = elapsed();
    std::printf(
        "random play: %lld sessions, %lld games, %lld steps of %lld in %.1f s (%.0f steps/s); "
        "%lld won, %lld lost; %lld flashes; largest field %lld tiles\n",
        static_cast<long long>(totals.sessions), static_cast<long long>(totals.games),
        static_cast<long long>(totals.steps), onlySeed >= 0 ? 0LL : steps, took, totals.steps / took,
        static_cast<long long>(totals.wins), static_cast<long long>(totals.losses),
        static_cast<long long>(totals.flashes), static_cast<long long>(totals.largest));
    if (capped)
        std::printf("random play: stopped by the time cap of %.0f s, short of its %lld steps\n", cap, steps);
    // A batch that never wins or never loses would leave half the invariants unexercised.
    if (onlySeed < 0) {
        EXPECT_GT(totals.wins, 0);
        EXPECT_GT(totals.losses, 0);
    }
}

#ifdef FUSEFIELD_SCENARIO_PROGRAM
// A step list printed as a scenario file replays in the runner to the same field: what a failure
// prints is a bug report anyone can run.
TEST(RandomPlay, StepListsReplayInTheScenarioRunner) {
    qInstallMessageHandler(QuietSizeHints);
    proof::Totals totals;
    for (uint64_t seed = kFirstSeed; seed < kFirstSeed + 6; ++seed) {
        const proof::SessionResult session = proof::RunSession(seed, 120, totals);
        ASSERT_FALSE(session.failure) << *session.failure;
        const std::string scenario = proof::ToScenario(session.steps);
        QProcess runner;
        runner.start(FUSEFIELD_SCENARIO_PROGRAM, QStringList{});
        ASSERT_TRUE(runner.waitForStarted());
        runner.write(scenario.data(), static_cast<qint64>(scenario.size()));
        runner.closeWriteChannel();
        ASSERT_TRUE(runner.waitForFinished(120000));
        ASSERT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString() << scenario;
        std::string rows;
        for (const QByteArray& line : runner.readAllStandardOutput().split('\n'))
            if (line.startsWith("row ")) rows += line.toStdString() + "\n";
        EXPECT_EQ(rows, proof::FinalRows(session.steps)) << "seed " << seed << ":\n" << scenario;
    }
}
#endif
