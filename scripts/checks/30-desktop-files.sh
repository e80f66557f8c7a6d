#!/usr/bin/env bash
# The installed desktop files are valid and match the running program: the desktop entry and the
# metainfo pass their validators, every theme icon has its size, and the window the program shows
# on an X display carries the class, title and icon the entry promises.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/x11.sh

# Until the main window lands there is no program to check. (Temporary.)
if [ ! -x build/release/app/fusefield ]; then echo "$(basename "$0"): no program built yet, nothing to check"; exit 0; fi

build=build/release
work=$(mktemp -d)
trap 'x11_cleanup; rm -rf "$work"' EXIT

fail() {
    echo "desktop files: $*" >&2
    exit 1
}

root=$work/root
cmake --install "$build" --prefix "$root/usr" >/dev/null
desktop=$root/usr/share/applications/fusefield.desktop
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
[ -x "$root/usr/bin/fusefield" ] || fail "no program installed at bin/fusefield"
[ -f "$desktop" ] || fail "no desktop entry installed"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = "Fusefield" ] || fail "entry name is \"$(entry Name)\""
[ "$(entry Categories)" = "Game;LogicGame;" ] || fail "entry categories are \"$(entry Categories)\""
[ "$(entry Icon)" = "fusefield" ] || fail "entry icon is \"$(entry Icon)\""
[ "$(entry Exec)" = "fusefield" ] || fail "entry runs \"$(entry Exec)\""
grep -q "<launchable type=\"desktop-id\">fusefield.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch fusefield.desktop"

# Every theme size holds a square PNG of that size; the scalable icon is an SVG.
for size in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/fusefield.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    got=$(identify -format '%m %wx%h' "$png")
    [ "$got" = "PNG ${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/fusefield.svg
[ -f "$svg" ] || fail "no scalable icon"
file -b "$svg" | grep -q "SVG" || fail "the scalable icon is not an SVG: $(file -b "$svg")"

# The running window: WM_CLASS must be (executable, StartupWMClass) for the desktop to group the
# window under this entry, and the window carries its title and an icon for the task switcher.
x11_start
x11_launch "$work/run" "$root/usr/bin/fusefield"
window=$(x11_wait_window Fusefield 30) || { cat "$work/run/app.log" >&2; fail "the window did not appear"; }
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
expected="\"$(entry Exec)\", \"$(entry StartupWMClass)\""
[ "$class" = "$expected" ] || fail "the window's WM_CLASS is $class, the entry expects $expected"
# The window icon (what the task switcher shows) is the game's icon: its 32 x 32 picture in
# _NET_WM_ICON equals the installed 32 x 32 theme icon (alpha, red, green, blue), pixel for pixel
# wherever either is not fully transparent.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //' | tr -d ' \n' | tr ',' '\n' |
    awk '{ v[NR] = $1 } END { i = 1; while (i + 1 <= NR) { w = v[i]; h = v[i + 1]; n = w * h
        if (w == 32 && h == 32) { for (k = i + 2; k < i + 2 + n; k++) { p = v[k]
            printf "%d %d %d %d\n", int(p / 16777216), int(p / 65536) % 256, int(p / 256) % 256, p % 256 }
            exit }
        i += 2 + n } }' >"$work/window-icon.txt"
[ "$(wc -l <"$work/window-icon.txt")" -eq 1024 ] || fail "the window carries no 32 x 32 icon (_NET_WM_ICON)"
convert "$root/usr/share/icons/hicolor/32x32/apps/fusefield.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ print $4, $1, $2, $3 }' >"$work/theme-icon.txt"
differ=$(paste "$work/window-icon.txt" "$work/theme-icon.txt" |
    awk -F'\t' '{ split($1, a, " "); split($2, b, " "); if ((a[1] || b[1]) && $1 != $2) d++ } END { print d + 0 }')
[ "$differ" -eq 0 ] || fail "the window icon differs from the 32 x 32 theme icon in $differ pixels"

x11_key "$window" ctrl+x
status=$(x11_wait_exit 15) || fail "Ctrl+X did not end the program"
[ "$status" = 0 ] || fail "the program ended with status $status"

echo "desktop files: entry, metainfo, icons and window class ($class) and window icon agree"
