# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Shared by the fuzz stage of the test command and scripts/fuzz-deep.sh: building the fuzz preset,
# the sanitizer settings, which targets are in memory, and reading libFuzzer's figures.

# Builds the fuzz preset with at most FUSEFIELD_JOBS compile jobs.
fuzz_build() {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "${FUSEFIELD_JOBS:-4}" >/dev/null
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
    for target in build/fuzz/fuzz/fuzz_*; do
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
