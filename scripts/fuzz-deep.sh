#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Fuzzes deep once: runs every fuzz target until FUZZ_TOTAL executions (default 10 000 000) have
# been made in all, prints a table of target, executions, executions a second and coverage, and
# minimises what was found into fuzz/corpus/<target without fuzz_>, the corpus the test
# command's bounded fuzz stage starts from. Fails on any finding (the report and the input are
# printed; fuzz/corpus/ is then left as it was).
#
# Each target gets a share of the total: the in-memory targets, which run tens of thousands of
# inputs a second, carry most of it; the end-to-end targets, which drive real windows and the
# real store, and the largest boards get what they can run in a few minutes. A target without
# an entry in SHARES gets DEFAULT_SHARE. At most FUZZ_JOBS (default 4, at most 4 and at most
# the machine's cores) targets run at once: the machine is shared.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/fuzz.sh

total=${FUZZ_TOTAL:-10000000}
jobs=$(fuzz_jobs "${FUZZ_JOBS:-4}")
# Parts per thousand of the total.
declare -A SHARES=(
    [fuzz_scenario_line]=200 [fuzz_number]=190 [fuzz_custom_texts]=120 [fuzz_lastfield]=120
    [fuzz_board]=120 [fuzz_names]=120 [fuzz_table]=100 [fuzz_scenario]=40
    [fuzz_statistics]=100 [fuzz_board_large]=6 [fuzz_custom]=10 [fuzz_besttimes]=2 [fuzz_lastgrid]=1
)
DEFAULT_SHARE=50

started=$SECONDS
FUSEFIELD_JOBS=${FUSEFIELD_JOBS:-4} fuzz_build
work=$(fuzz_workdir)
trap 'rm -rf "$work"' EXIT
fuzz_environment

mapfile -t targets < <(fuzz_targets)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz-deep: no targets built" >&2; exit 1; }
# The shares scaled so that they add up to the total whatever targets are built.
sum=0
for target in "${targets[@]}"; do
    name=$(basename "$target")
    sum=$((sum + ${SHARES[$name]:-$DEFAULT_SHARE}))
done

# The targets with the smallest shares are the slow ones and take longest: they start first, so
# that the fast ones fill in around them.
for target in "${targets[@]}"; do
    name=$(basename "$target")
    share=${SHARES[$name]:-$DEFAULT_SHARE}
    runs=$((total / sum * share + (total % sum) * share / sum))
    [ "$runs" -lt 1 ] && runs=1
    echo "$share $name $runs"
done | sort -n >"$work/plan"
# Rounding down leaves a few executions over: the target with the largest share makes them.
planned=$(awk '{ n += $3 } END { print n }' "$work/plan")
awk -v extra=$((total - planned)) 'NR == count { $3 += extra } { print }' count="$(wc -l <"$work/plan")" \
    "$work/plan" >"$work/plan.full"
mv "$work/plan.full" "$work/plan"
running=0
while read -r _ name runs; do
    fuzz_run_one "$work" "$FUZZ_TREE/fuzz/$name" -runs="$runs" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done <"$work/plan"
wait

fuzz_print_results "$work" "${targets[@]}"
all=$FUZZ_ALL
printf '%-20s %-11s %12s\n' "all" "" "$all"
if [ "$FUZZ_FAILED" -ne 0 ]; then
    echo "fuzz-deep: findings; fuzz/corpus/ left as it was ($((SECONDS - started)) s)"
    exit 1
fi

# Minimising: the smallest set of inputs that keeps every feature seen, from the old corpus and
# everything this run added.
echo "minimising into fuzz/corpus/"
for target in "${targets[@]}"; do
    name=$(basename "$target")
    corpus=fuzz/corpus/${name#fuzz_}
    merged=$work/$name/merged
    mkdir -p "$merged"
    # shellcheck disable=SC2046
    TMPDIR=$work/$name/tmp "$target" -merge=1 -timeout=20 -rss_limit_mb=2048 $(fuzz_options "$name") \
        "$merged" "$work/$name/corpus" >"$work/$name/merge.log" 2>&1 ||
        { echo "$name: minimising failed"; tail -20 "$work/$name/merge.log"; exit 1; }
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$merged/." -r "$corpus/"
    echo "$name: $(find "$corpus" -type f | wc -l) inputs, $(du -sb "$corpus" | cut -f1) bytes"
done
echo "fuzz-deep: $all executions in $((SECONDS - started)) s"
