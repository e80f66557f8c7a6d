#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# What a distribution checks before it takes the game: every file states its licence (reuse lint),
# the manual page renders without a warning (mandoc and groff, through man), `cmake --install`
# puts everything below --prefix inside DESTDIR, and Debian's lintian finds no error and no
# warning in the .deb. Informational tags are printed, not failed, except the hardening ones.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/deb.sh
. scripts/lib/deb.sh

build=build/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "package: $*" >&2
    exit 1
}

# --- licences ----------------------------------------------------------------------------------
reuse lint >"$work/reuse.log" 2>&1 || { cat "$work/reuse.log" >&2; fail "reuse lint fails"; }
echo "package: $(grep -i 'files with copyright information' "$work/reuse.log" | sed 's/^[* ]*//')"

# --- the manual page -----------------------------------------------------------------------------
# Both renderers Debian ships: mandoc's checker (warnings and worse), and groff with every
# warning on, as man runs it (the same call lintian makes).
page=packaging/fusefield.6
mandoc -T lint -W warning "$page" >"$work/mandoc.log" 2>&1 || { cat "$work/mandoc.log" >&2; fail "mandoc -T lint rejects $page"; }
[ ! -s "$work/mandoc.log" ] || { cat "$work/mandoc.log" >&2; fail "mandoc -T lint warns about $page"; }
man_warnings() {
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null
}
warnings=$(man_warnings "$page")
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "man -l warns about $page"; }

# --- the install tree -----------------------------------------------------------------------------
# A packager's install: a prefix of their choosing, staged below DESTDIR. Every file must land
# inside DESTDIR/prefix, the installed manual page must render the same way, and nothing of the
# build directory may be named in the installed text files.
prefix=/opt/fusefield-check
dest=$work/dest
DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install with DESTDIR and --prefix failed"; }
outside=$(find "$dest" -mindepth 1 \( -type f -o -type l \) ! -path "$dest$prefix/*" -print -quit)
[ -z "$outside" ] || fail "cmake --install wrote $outside outside DESTDIR/prefix"
for file in games/fusefield share/man/man6/fusefield.6.gz share/doc/fusefield/copyright \
            share/doc/fusefield/changelog.gz share/applications/fusefield.desktop; do
    [ -e "$dest$prefix/$file" ] || fail "cmake --install did not install $file below the prefix"
done
warnings=$(man_warnings "$dest$prefix/share/man/man6/fusefield.6.gz")
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "man -l warns about the installed page"; }
named=$(grep -rlF "$PWD/$build" "$dest$prefix/share" || true)
[ -z "$named" ] || fail "installed files name the build directory: $named"
echo "package: reuse lint, the manual page and a DESTDIR install below $prefix are clean"

# --- hardening ----------------------------------------------------------------------------------
# Every source of the packaged program and its libraries is compiled with dpkg-buildflags'
# fortify and stack-protector flags, and the program is linked with relro and immediate binding.
program='"command": .*/(app|board|settings|surface|playfield|panels|shell|version)/[^ ]*\.cpp"'
sources=$(grep -cE "$program" "$build/compile_commands.json" || true)
[ "$sources" -gt 0 ] || fail "no sources of the program in $build/compile_commands.json"
unhardened=$(grep -E "$program" "$build/compile_commands.json" |
    awk '!/-D_FORTIFY_SOURCE=2/ || !/-fstack-protector-strong/' | wc -l)
[ "$unhardened" -eq 0 ] || fail "$unhardened sources of the program are built without the hardening flags"
readelf -d "$build/app/fusefield" | grep -q 'BIND_NOW' || fail "the program is not linked with -z now"
readelf -lW "$build/app/fusefield" | grep -q 'GNU_RELRO' || fail "the program is not linked with -z relro"
echo "package: $sources sources built with fortify and the stack protector, linked with relro and now"

# --- lintian ------------------------------------------------------------------------------------
deb=$(deb_package "$build") || fail "no .deb"
# Root is told lintian should not run as root; that notice is not a finding.
status=0
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    status=$?
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings in $(basename "$deb")"
# The program is built with dpkg-buildflags' hardening flags: lintian's informational hardening
# tags (no fortified functions, no immediate binding, ...) fail the stage too.
hardening=$(grep -E '^[IPWE]: [^ ]+: hardening-' "$work/lintian.log" || true)
[ -z "$hardening" ] || fail "lintian finds the program unhardened: ${hardening//$'\n'/; }"
echo "package: lintian passes $(basename "$deb") ($(grep -c '^[IP]: ' "$work/lintian.log" || true) informational tags above)"
