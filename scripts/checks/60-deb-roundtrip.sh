#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Builds the .deb, installs it on this machine, starts the installed program on a virtual display
# with a fresh per-user configuration, ends it with Ctrl+X, checks that it stored its last field,
# and purges the package again, so the machine is left as it was found.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/x11.sh
# shellcheck source=scripts/lib/deb.sh
. scripts/lib/deb.sh

build=build/release
package=fusefield

if [ "$(id -u)" -eq 0 ]; then
    as_root() { "$@"; }
elif sudo -n true 2>/dev/null; then
    as_root() { sudo -n "$@"; }
else
    echo "deb round trip: skipped, installing a package needs root (or sudo without a password)"
    exit 0
fi

fail() {
    echo "deb round trip: $*" >&2
    exit 1
}

installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; }

# A round trip that was cut short (a killed run) may have left the package behind.
if installed; then
    echo "deb round trip: removing a $package package left installed before this check"
    as_root dpkg --purge "$package" >/dev/null
fi

work=$(mktemp -d)
cleanup() {
    x11_cleanup
    if installed; then as_root dpkg --purge "$package" >/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

deb=$(deb_package "$build") || fail "no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "the package declares no dependencies"
case ", $depends," in
    *", qt6-qpa-plugins,"*) ;;
    *) fail "the package does not depend on qt6-qpa-plugins (the platform plugins that open the window)" ;;
esac
echo "deb round trip: $(basename "$deb") depends on: $depends"

as_root dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
installed || fail "the package is not installed after dpkg -i"
for path in /usr/games/fusefield /usr/share/applications/fusefield.desktop \
            /usr/share/icons/hicolor/32x32/apps/fusefield.png /usr/share/icons/hicolor/scalable/apps/fusefield.svg \
            /usr/share/man/man6/fusefield.6.gz /usr/share/doc/fusefield/copyright /usr/share/doc/fusefield/changelog.gz; do
    dpkg -L "$package" | grep -qx "$path" || fail "the package does not hold $path"
done
dpkg -L "$package" | grep -q "^/usr/share/metainfo/.*\.metainfo\.xml$" || fail "the package holds no metainfo"

# The installed program, started as from the menu, with no settings at all: the desktop entry's
# command, looked up on the PATH a Debian login gives a user (which holds /usr/games; root's does
# not). Choose Expert from the menu and leave with Ctrl+X; the field size must be stored.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
command=$(sed -n 's/^Exec=//p' /usr/share/applications/fusefield.desktop)
[ "$(PATH=$user_path command -v "$command")" = /usr/games/fusefield ] ||
    fail "the desktop entry's command \"$command\" does not find /usr/games/fusefield on a user's PATH"
x11_start
PATH=$user_path x11_launch "$work/run" "$command"
window=$(x11_wait_window Fusefield 30) || { cat "$work/run/app.log" >&2; fail "the window did not appear"; }
x11_key "$window" "alt+g e"
x11_key "$window" ctrl+x
x11_wait_exit 15 || fail "Ctrl+X did not end the program"
[ "$X11_APP_STATUS" = 0 ] || fail "the program ended with status $X11_APP_STATUS"

conf=$work/run/config/FuseField/FuseField.conf
[ -f "$conf" ] || fail "no settings file at \$XDG_CONFIG_HOME/FuseField/FuseField.conf"
group=$(sed -n '/^\[LastGrid\]$/,/^\[/p' "$conf")
for pair in Rows=16 Cols=30 Bombs=99 Type=Expert; do
    printf '%s\n' "$group" | grep -qx "$pair" || { cat "$conf" >&2; fail "[LastGrid] does not hold $pair"; }
done

# The next start builds the stored Expert field: the window is 30 tiles of 16 pixels plus frames wide.
PATH=$user_path x11_launch "$work/run" "$command"
window=$(x11_wait_window Fusefield 30) || { cat "$work/run/app.log" >&2; fail "the window did not appear again"; }
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = "$(x11_panel_width 30)" ] || fail "the second start shows a window $WIDTH pixels wide, not an Expert field"
x11_key "$window" ctrl+x
x11_wait_exit 15 || fail "Ctrl+X did not end the second run"
[ "$X11_APP_STATUS" = 0 ] || fail "the second run ended with status $X11_APP_STATUS"
# Everything the game keeps lies in its one settings file, not loose in the home folder.
leftover=$(find "$work/run/home" -mindepth 1 -print -quit)
[ -z "$leftover" ] || fail "the program wrote into HOME: $leftover"

as_root dpkg --purge "$package" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --purge failed"; }
installed && fail "the package is still installed after the purge"
[ ! -e /usr/games/fusefield ] || fail "/usr/games/fusefield is left after the purge"
echo "deb round trip: installed, ran twice with [LastGrid] stored and restored, purged"
