#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# The benchmarks command: every figure is measured in the same run as its floor and printed with
# the ratio. Not part of the test command; nothing is asserted.
#   start-up  launch to first painted frame of fusefield on a virtual display, against a plain Qt
#             main window with a menu bar and a central widget of the same size (interleaved
#             runs, medians), and the peak resident memory (VmHWM) of both;
#   drawing, flood and press  bench_paired (Google Benchmark, medians of repetitions);
#   the other benchmark programs of the project follow, as they print their own tables.
# RUNS sets the start-up runs per program (default 9), REPETITIONS those of bench_paired (5).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-9}
repetitions=${REPETITIONS:-5}
build=build/release
jobs=${FUSEFIELD_JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8

# The release preset leaves the benchmarks out (the test command builds them in the sanitize tree).
cmake --preset release -DFUSEFIELD_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

echo "== start-up (launch to first painted frame, $runs interleaved runs each)"
if [ ! -x "$build/app/fusefield" ] || [ ! -x "$build/bench/bench_startup_observer" ]; then
    echo "fusefield or the observer is not built; start-up skipped"
else
    # shellcheck source=scripts/lib/x11.sh
    source scripts/lib/x11.sh
    work=$(mktemp -d)
    trap 'x11_cleanup; rm -rf "$work"' EXIT
    x11_start 1280x1024x24
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"

    # The painted frame: the game panel's margin at the bottom-left corner shows its silver
    # background; the floor's central widget is silver all over.
    probe=(--probe 4,-4,c0c0c0)
    for i in $(seq "$runs"); do
        for program in game floor; do
            if [ "$program" = game ]; then
                home="$work/home$i"
                mkdir -p "$home/config"
                line=$(HOME="$home" XDG_CONFIG_HOME="$home/config" \
                    "$build/bench/bench_startup_observer" "${probe[@]}" -- "$build/app/fusefield")
            else
                # A fresh start opens a Beginner field: a game panel of 8 x 8 tiles.
                line=$("$build/bench/bench_startup_observer" "${probe[@]}" -- \
                    "$build/bench/bench_startup_floor" "$(x11_panel_width 8)" "$(x11_panel_height 8)")
            fi
            echo "$line" >>"$work/$program.txt"
        done
    done
    for program in game floor; do
        paint=$(field paint_ms <"$work/$program.txt" | median)
        map=$(field map_ms <"$work/$program.txt" | median)
        hwm=$(field vmhwm_kb <"$work/$program.txt" | median)
        size=$(sed -n 's/.*width=\([0-9]*\) height=\([0-9]*\).*/\1x\2/p' "$work/$program.txt" | sort -u | tr '\n' ' ')
        printf '%-6s first paint %7.1f ms (window mapped %7.1f ms), VmHWM %8.0f kB, window %s\n' \
            "$program" "$paint" "$map" "$hwm" "$size"
        eval "${program}_paint=$paint ${program}_hwm=$hwm"
    done
    awk -v g="$game_paint" -v f="$floor_paint" -v gm="$game_hwm" -v fm="$floor_hwm" 'BEGIN {
        printf "start-up ratio %.2fx (aim: within 1.15x); memory %+.1f MB over the floor (aim: within 3 MB)\n",
            g / f, (gm - fm) / 1024 }'
fi

echo
echo "== drawing, flood and press (medians of $repetitions repetitions)"
"$build/bench/bench_paired" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2)

for program in "$build"/bench/bench_*; do
    name=$(basename "$program")
    case "$name" in bench_paired | bench_startup_*) continue ;; esac
    [ -x "$program" ] && [ -f "$program" ] || continue
    echo
    echo "== $name"
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$program" 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2)
done
