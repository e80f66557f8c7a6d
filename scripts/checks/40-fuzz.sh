#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Fuzzes every text the program reads from outside: builds the fuzz preset (clang, ASan + UBSan,
# libFuzzer) and runs each target for a bounded time, starting from its seed corpus in the
# repository. Any crash, leak or sanitizer report fails the stage. FUZZ_SECONDS sets the time
# per target (default 35).
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${FUZZ_SECONDS:-35}
started=$SECONDS
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUSEFIELD_JOBS:-$(nproc)}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
[ -f fuzz/lsan.supp ] && export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0

failed=0
for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=fuzz/corpus/${name#fuzz_}
    mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
    [ -d "$corpus" ] && cp -r "$corpus/." "$work/$name/corpus/"
    log=$work/$name/log
    t0=$SECONDS
    if "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$work/$name/artifacts/" "$work/$name/corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "$name: ${runs:-?} executions in $((SECONDS - t0)) s, no failure"
    else
        failed=1
        echo "$name: FAILED after $((SECONDS - t0)) s; the report:"
        grep -v '^INFO:' "$log" | grep -v '^#[0-9]' | head -60
        for artifact in "$work/$name/artifacts/"*; do
            [ -e "$artifact" ] && echo "input ($(basename "$artifact")): $(base64 -w0 "$artifact")"
        done
    fi
done
echo "fuzz stage: $((SECONDS - started)) s"
exit $failed
