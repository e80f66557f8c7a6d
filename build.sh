#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# FuseField set-up: installs what is missing from Debian's packages, builds, and then either
# starts the game (`./build.sh run`) or runs every test (`./build.sh test`).
set -euo pipefail
cd "$(dirname "$0")"

# FUSEFIELD_JOBS caps the parallel compile jobs (default: one per core).
export FUSEFIELD_JOBS=${FUSEFIELD_JOBS:-$(nproc)}

# One package a line, so that additions from separate changes merge cleanly.
PACKAGES=(
    build-essential
    cmake
    ninja-build
    pkg-config
    qt6-base-dev
    qt6-base-dev-tools
    libgl-dev
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    clang
    libclang-rt-14-dev
    lld
    clang-format
    xvfb
    xauth
    xdotool
    x11-utils
    imagemagick
    desktop-file-utils
    appstream
    dpkg-dev
    file
    fonts-dejavu-core
    dbus-daemon
    reuse
    python3
    lintian
    mandoc
    man-db
    qt6-base-private-dev
    orca
    speech-dispatcher
    at-spi2-core
    jwm
    qt6-tools-dev
    qt6-l10n-tools
    qt6-translations-l10n
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$FUSEFIELD_JOBS"
}

# Prints how long a stage took, so that a slow stage shows in the log: stage_time NAME START.
stage_time() { echo "-- $1: $((SECONDS - $2)) s"; }

# Runs one check stage and prints its time: run_stage scripts/checks/NAME.sh.
run_stage() {
    local stage=$SECONDS
    echo "== $1"
    bash "$1"
    stage_time "$1" "$stage"
}

# The sanitize tree is the clang build: the whole tree, tests, benchmarks and the fuzz targets
# included, so that both compilers a packager may use build it without a warning (GCC in the
# release tree, clang here); the fuzz stage runs the fuzz targets built here. Its build and tests
# are the longest work of the test command and need nothing of the check stages, which mostly
# wait on a display, a screen reader or a package tool: so they run in the background at the
# lowest priority (every check keeps the processor whenever it wants it), in a process group of
# their own, with their output kept in SANITIZE_LOG and printed when they end.
SANITIZE_PID=""
SANITIZE_LOG=""
start_sanitize() {
    SANITIZE_LOG=$(mktemp)
    set -m
    (
        renice -n 19 -p "$BASHPID" >/dev/null
        stage=$SECONDS
        build sanitize
        ctest --preset sanitize -j "$FUSEFIELD_JOBS"
        stage_time "sanitize (beside the check stages)" "$stage"
    ) >"$SANITIZE_LOG" 2>&1 &
    SANITIZE_PID=$!
    set +m
}

# Waits for the sanitize tree when it ended already, or when WAIT is given, prints its output and
# fails the test command if it failed: sanitize_done [wait]. Returns 1 while it still runs.
sanitize_done() {
    local status=0
    [ -n "$SANITIZE_PID" ] || return 0
    if [ -z "${1:-}" ] && kill -0 "$SANITIZE_PID" 2>/dev/null; then return 1; fi
    wait "$SANITIZE_PID" || status=$?
    SANITIZE_PID=""
    cat "$SANITIZE_LOG"
    rm -f "$SANITIZE_LOG"
    if [ "$status" -ne 0 ]; then
        echo "The sanitize tree's build or tests failed (above)." >&2
        exit "$status"
    fi
}

# Ends the sanitize tree's work when the test command stops early.
stop_sanitize() {
    if [ -n "$SANITIZE_PID" ]; then
        kill -- -"$SANITIZE_PID" 2>/dev/null || true
        { wait "$SANITIZE_PID"; } 2>/dev/null || true
        rm -f "$SANITIZE_LOG"
    fi
}

# The check stages that run before the sanitize tree starts building: the format stage rewrites
# the translation sources for a moment (to see that they are complete), and the build reads them.
# Those that use the sanitize tree (the fuzz stage's targets) run after it is done.
BEFORE_SANITIZE=(scripts/checks/20-format.sh)
AFTER_SANITIZE=(scripts/checks/40-fuzz.sh)

run_tests() {
    local started=$SECONDS stage step
    stage=$SECONDS
    build release
    ctest --preset release -j "$FUSEFIELD_JOBS"
    stage_time release "$stage"
    # The .deb is packed once; the stages that check it share it through FUSEFIELD_DEB.
    stage=$SECONDS
    # shellcheck source=scripts/lib/deb.sh
    . scripts/lib/deb.sh
    FUSEFIELD_DEB=$(deb_package build/release)
    export FUSEFIELD_DEB
    stage_time package "$stage"
    # Configured here: the format stage reads the sanitize tree's compile_commands.json.
    cmake --preset sanitize >/dev/null
    for step in "${BEFORE_SANITIZE[@]}"; do run_stage "$step"; done
    trap stop_sanitize EXIT
    start_sanitize
    for step in scripts/checks/*.sh; do
        [[ " ${BEFORE_SANITIZE[*]} ${AFTER_SANITIZE[*]} " == *" $step "* ]] && continue
        run_stage "$step"
        sanitize_done || true
    done
    sanitize_done wait
    for step in "${AFTER_SANITIZE[@]}"; do run_stage "$step"; done
    echo "All test stages passed in $((SECONDS - started)) s."
}

case "${1:-}" in
    run)
        install_missing
        build release
        exec ./build/release/app/fusefield
        ;;
    test)
        install_missing
        run_tests
        ;;
    translations)
        # Brings translations/*.ts up to date with the texts in the sources.
        install_missing
        cmake --preset release >/dev/null
        cmake --build --preset release --target update_translations
        ;;
    *)
        echo "usage: $0 run|test|translations" >&2
        exit 2
        ;;
esac
