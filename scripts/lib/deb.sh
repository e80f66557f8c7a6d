# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# The .deb of a build, packed once per test command: the test command packs it before its check
# stages and hands its path on in FUSEFIELD_DEB; a stage run on its own packs it itself.

# Prints the path of the .deb of BUILD (default build/release), packing it unless FUSEFIELD_DEB
# names one already: deb_package [BUILD].
deb_package() {
    local build=${1:-build/release} log
    if [ -n "${FUSEFIELD_DEB:-}" ] && [ -f "$FUSEFIELD_DEB" ]; then
        echo "$FUSEFIELD_DEB"
        return 0
    fi
    log=$(mktemp)
    rm -rf "$build/packages"
    if ! cmake --build "$build" --target package >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "package: cpack failed" >&2
        return 1
    fi
    rm -f "$log"
    ls "$build"/packages/fusefield_*.deb
}
