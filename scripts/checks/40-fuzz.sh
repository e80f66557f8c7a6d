#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Fuzzes every text the program reads from outside: builds the fuzz targets of the sanitize preset
# (clang, ASan + UBSan, libFuzzer, -O1; the test command has built them with the tests already)
# and runs each target for a bounded time, starting from its corpus in the
# repository (fuzz/corpus/<target without fuzz_>, kept deep by scripts/fuzz-deep.sh). Any crash,
# leak, sanitizer report or broken property fails the stage. Prints each target's executions,
# executions a second and coverage, and the stage's time. FUZZ_SECONDS sets the time per target
# (default 10); the targets run FUSEFIELD_JOBS at a time, at most 4 and at most one a core, so
# that each figure is that of one process on a core of its own (13 targets on 2 cores: about
# 70 s).
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/lib/fuzz.sh

seconds=${FUZZ_SECONDS:-10}
jobs=$(fuzz_jobs "${FUSEFIELD_JOBS:-4}")
started=$SECONDS
fuzz_build
built=$((SECONDS - started))

work=$(fuzz_workdir)
trap 'rm -rf "$work"' EXIT
fuzz_environment
# The end-to-end targets keep their store in a folder of their own under this one.
export TMPDIR=$work

mapfile -t targets < <(fuzz_targets)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets built" >&2; exit 1; }
running=0
for target in "${targets[@]}"; do
    fuzz_run_one "$work" "$target" -max_total_time="$seconds" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

fuzz_print_results "$work" "${targets[@]}"
echo "fuzz stage: $((SECONDS - started)) s (build $built s, ${#targets[@]} targets of $seconds s, $jobs at a time)"
exit $FUZZ_FAILED
