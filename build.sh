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

run_tests() {
    local started=$SECONDS stage
    stage=$SECONDS
    build release
    ctest --preset release -j "$FUSEFIELD_JOBS"
    stage_time release "$stage"
    # The sanitize tree is the clang build: the whole tree, tests, benchmarks and the fuzz targets
    # included, so that both compilers a packager may use build it without a warning (GCC above,
    # clang here); the fuzz stage runs the fuzz targets built here.
    stage=$SECONDS
    build sanitize
    ctest --preset sanitize -j "$FUSEFIELD_JOBS"
    stage_time sanitize "$stage"
    # The .deb is packed once; the stages that check it share it through FUSEFIELD_DEB.
    stage=$SECONDS
    # shellcheck source=scripts/lib/deb.sh
    . scripts/lib/deb.sh
    FUSEFIELD_DEB=$(deb_package build/release)
    export FUSEFIELD_DEB
    stage_time package "$stage"
    for step in scripts/checks/*.sh; do
        [ -e "$step" ] || continue
        echo "== $step"
        stage=$SECONDS
        bash "$step"
        stage_time "$step" "$stage"
    done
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
