# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Shared by the fuzz stage of the test command and scripts/fuzz-deep.sh: building the fuzz targets,
# the sanitizer settings, which targets are in memory, and reading libFuzzer's figures.

# The fuzz targets are built in the sanitize tree (the test command has built it already).
FUZZ_TREE=build/sanitize

# Builds the fuzz targets of the sanitize preset with at most FUSEFIELD_JOBS compile jobs.
fuzz_build() {
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize -j "${FUSEFIELD_JOBS:-4}" --target fuzz_all >/dev/null
}

# How many targets run at once: the number asked for (default 4), at most 4 and at most the
# machine's cores, so that every target has a core of its own and the executions a second it
# prints are those of one process: fuzz_jobs [ASKED].
fuzz_jobs() {
    local jobs=${1:-4} cores
    cores=$(nproc 2>/dev/null || echo 1)
    [ "$jobs" -gt 4 ] && jobs=4
    [ "$jobs" -gt "$cores" ] && jobs=$cores
    [ "$jobs" -lt 1 ] && jobs=1
    echo "$jobs"
}

# A work folder for one run, in memory where the system has such a folder: the end-to-end targets
# keep their store under it, and every write of the store waits for the disk otherwise.
fuzz_workdir() {
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then
        mktemp -d -p /dev/shm fusefield-fuzz-run.XXXXXX
    else
        mktemp -d
    fi
}

# Every fuzz program built, one path a line.
fuzz_targets() {
    local target
    for target in "$FUZZ_TREE"/fuzz/fuzz_*; do
        [ -x "$target" ] && [ -f "$target" ] && echo "$target"
    done
}

# The sanitizers report leaks and stop at the first finding. Allocation stacks are not recorded
# (malloc_context_size=0): it makes the allocation-heavy targets half again as fast; running a
# found input again without it (the target and the input file) prints the full report.
fuzz_environment() {
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1:malloc_context_size=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0
}

# The end-to-end targets drive real windows and the real store; every other target works in
# memory and is expected to run 10 000 inputs a second or more.
fuzz_kind() {
    case $1 in
        fuzz_besttimes | fuzz_lastgrid | fuzz_custom) echo end-to-end ;;
        *) echo in-memory ;;
    esac
}

# The libFuzzer flags of a target from fuzz/<target>.options, one a line ("#" lines are comments).
fuzz_options() {
    local file=fuzz/$1.options
    [ -f "$file" ] && grep -v '^[[:space:]]*\(#\|$\)' "$file"
    return 0
}

# From a finished libFuzzer log: executions, executions a second, coverage (edges and features).
fuzz_figures() {
    local log=$1 runs rate cov ft
    # A run that stopped early may lack some of them: they read as 0.
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1) || true
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1) || true
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2) || true
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2) || true
    echo "${runs:-0} ${rate:-0} ${cov:-0} ${ft:-0}"
}

# What a failed run found: the report without libFuzzer's progress lines, and each input.
fuzz_report_failure() {
    local log=$1 artifacts=$2 artifact
    grep -v '^INFO:' "$log" | grep -v '^#[0-9]' | head -60 || true
    for artifact in "$artifacts"*; do
        [ -e "$artifact" ] && echo "input ($(basename "$artifact")): $(base64 -w0 "$artifact")"
    done
    return 0
}

# Runs one target from its corpus, in a folder of its own below WORK: fuzz_run_one WORK TARGET
# LIMIT, LIMIT being the libFuzzer flag that ends the run (-max_total_time=N or -runs=N). Leaves
# the log, the grown corpus and any finding there, and in WORK/NAME/result the exit status and
# the seconds taken.
fuzz_run_one() {
    local work=$1 target=$2 limit=$3 name corpus dir
    name=$(basename "$target")
    corpus=fuzz/corpus/${name#fuzz_}
    dir=$work/$name
    mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/tmp"
    [ -d "$corpus" ] && cp -r "$corpus/." "$dir/corpus/"
    local t0=$SECONDS status=0
    # shellcheck disable=SC2046
    TMPDIR=$dir/tmp "$target" "$limit" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        $(fuzz_options "$name") -artifact_prefix="$dir/artifacts/" "$dir/corpus" >"$dir/log" 2>&1 || status=$?
    echo "$status $((SECONDS - t0))" >"$dir/result"
}

# The table of a finished run below WORK, a line a target, then the report of each target that
# found something: fuzz_print_results WORK TARGET... Sets FUZZ_FAILED (1 when any target found
# something) and FUZZ_ALL (the executions of all targets together).
fuzz_print_results() {
    local work=$1 target name status took runs rate cov ft kind note
    shift
    FUZZ_FAILED=0
    FUZZ_ALL=0
    printf '%-20s %-11s %12s %9s %6s %7s %6s\n' target kind executions exec/s cov ft s
    for target in "$@"; do
        name=$(basename "$target")
        read -r status took <"$work/$name/result"
        read -r runs rate cov ft < <(fuzz_figures "$work/$name/log")
        FUZZ_ALL=$((FUZZ_ALL + runs))
        kind=$(fuzz_kind "$name")
        note=""
        [ "$kind" = in-memory ] && [ "$rate" -lt 10000 ] && note="  (below 10 000 a second)"
        if [ "$status" -ne 0 ]; then
            FUZZ_FAILED=1
            note="  FAILED"
        fi
        printf '%-20s %-11s %12s %9s %6s %7s %6s%s\n' "$name" "$kind" "$runs" "$rate" "$cov" "$ft" "$took" "$note"
    done
    for target in "$@"; do
        name=$(basename "$target")
        read -r status _ <"$work/$name/result"
        [ "$status" -eq 0 ] && continue
        echo "== $name: the report"
        fuzz_report_failure "$work/$name/log" "$work/$name/artifacts/"
    done
    return 0
}
