#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Fuzzes every text the program reads from outside: builds the fuzz preset (clang, ASan + UBSan,
# libFuzzer, -O1) and runs each target for a bounded time, starting from its corpus in the
# repository (fuzz/corpus/<target without fuzz_>, kept deep by scripts/fuzz-deep.sh). Any crash,
# leak, sanitizer report or broken property fails the stage. Prints each target's executions,
# executions a second and coverage, and the stage's time. FUZZ_SECONDS sets the time per target
# (default 12); the targets run FUSEFIELD_JOBS at a time, at most 4.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/lib/fuzz.sh

seconds=${FUZZ_SECONDS:-12}
jobs=${FUSEFIELD_JOBS:-4}
[ "$jobs" -gt 4 ] && jobs=4
[ "$jobs" -lt 1 ] && jobs=1
started=$SECONDS
fuzz_build
built=$((SECONDS - started))

work=$(fuzz_workdir)
trap 'rm -rf "$work"' EXIT
fuzz_environment
# The end-to-end targets keep their store in a folder of their own under this one.
export TMPDIR=$work

run_one() {
    local target=$1 name corpus dir
    name=$(basename "$target")
    corpus=fuzz/corpus/${name#fuzz_}
    dir=$work/$name
    mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/tmp"
    [ -d "$corpus" ] && cp -r "$corpus/." "$dir/corpus/"
    local t0=$SECONDS status=0
    # shellcheck disable=SC2046
    TMPDIR=$dir/tmp "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        $(fuzz_options "$name") -artifact_prefix="$dir/artifacts/" "$dir/corpus" >"$dir/log" 2>&1 || status=$?
    echo "$status $((SECONDS - t0))" >"$dir/result"
}

mapfile -t targets < <(fuzz_targets)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets built" >&2; exit 1; }
running=0
for target in "${targets[@]}"; do
    run_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

failed=0
printf '%-20s %-11s %12s %9s %6s %7s %5s\n' target kind executions exec/s cov ft s
for target in "${targets[@]}"; do
    name=$(basename "$target")
    dir=$work/$name
    read -r status took <"$dir/result"
    read -r runs rate cov ft < <(fuzz_figures "$dir/log")
    kind=$(fuzz_kind "$name")
    note=""
    [ "$kind" = in-memory ] && [ "$rate" -lt 10000 ] && note="  (below 10 000 a second)"
    if [ "$status" -ne 0 ]; then
        failed=1
        note="  FAILED"
    fi
    printf '%-20s %-11s %12s %9s %6s %7s %5s%s\n' "$name" "$kind" "$runs" "$rate" "$cov" "$ft" "$took" "$note"
done
for target in "${targets[@]}"; do
    name=$(basename "$target")
    read -r status _ <"$work/$name/result"
    [ "$status" -eq 0 ] && continue
    echo "== $name: the report"
    fuzz_report_failure "$work/$name/log" "$work/$name/artifacts/"
done
echo "fuzz stage: $((SECONDS - started)) s (build $built s, ${#targets[@]} targets of $seconds s, $jobs at a time)"
exit $failed
