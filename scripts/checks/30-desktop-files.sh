#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# The installed desktop files are valid and match the running program: the desktop entry and the
# metainfo pass their validators, every theme icon has its size, and the window the program shows
# on an X display carries the class, title and icon the entry promises. Last, the window on screens
# scaled by 2 and 3 (QT_SCALE_FACTOR) is the same window with every pixel of the game panel an exact
# block.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/x11.sh

build=build/release
x11_check_begin "desktop files"

root=$work/root
cmake --install "$build" --prefix "$root/usr" >/dev/null
desktop=$root/usr/share/applications/fusefield.desktop
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
[ -x "$root/usr/games/fusefield" ] || fail "no program installed at games/fusefield"
[ -f "$desktop" ] || fail "no desktop entry installed"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = "Fusefield" ] || fail "entry name is \"$(entry Name)\""
[ "$(entry Categories)" = "Game;LogicGame;" ] || fail "entry categories are \"$(entry Categories)\""
[ "$(entry Icon)" = "fusefield" ] || fail "entry icon is \"$(entry Icon)\""
[ "$(entry Exec)" = "fusefield" ] || fail "entry runs \"$(entry Exec)\""
# The entry and the metainfo speak every language the game speaks: each text the software centre
# or the menu shows has its German, French and Spanish version.
for language in de es fr; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" || fail "the entry has no $key[$language]"
    done
    for element in summary p li caption; do
        english=$(grep -c "<$element>" "$metainfo" || true)
        translated=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo" || true)
        [ "$english" = "$translated" ] ||
            fail "the metainfo has $english <$element> texts but $translated in \"$language\""
    done
done
grep -q "<launchable type=\"desktop-id\">fusefield.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch fusefield.desktop"

# The metainfo's screenshot is the README's picture of the window, at its size.
shot=$(sed -n 's/.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\1x\2/p' "$metainfo")
[ "$shot" = "$(identify -format '%wx%h' docs/screenshot.png)" ] ||
    fail "the metainfo gives the screenshot as ${shot:-no size}, docs/screenshot.png is $(identify -format '%wx%h' docs/screenshot.png)"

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
x11_launch "$work/run" "$root/usr/games/fusefield"
window=$(x11_wait_window Fusefield 30) || { cat "$work/run/app.log" >&2; fail "the window did not appear"; }
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
expected="\"$(entry Exec)\", \"$(entry StartupWMClass)\""
[ "$class" = "$expected" ] || fail "the window's WM_CLASS is $class, the entry expects $expected"
# A window's icon (what the task switcher shows) is the game's icon: the 32 x 32 picture in its
# _NET_WM_ICON equals the installed 32 x 32 theme icon (alpha, red, green, blue), pixel for pixel
# wherever either is not fully transparent.
convert "$root/usr/share/icons/hicolor/32x32/apps/fusefield.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ print $4, $1, $2, $3 }' >"$work/theme-icon.txt"
check_icon() {
    local id=$1 title=$2 differ
    xprop -id "$id" -notype 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //' | tr -d ' \n' | tr ',' '\n' |
        awk '{ v[NR] = $1 } END { i = 1; while (i + 1 <= NR) { w = v[i]; h = v[i + 1]; n = w * h
            if (w == 32 && h == 32) { for (k = i + 2; k < i + 2 + n; k++) { p = v[k]
                printf "%d %d %d %d\n", int(p / 16777216), int(p / 65536) % 256, int(p / 256) % 256, p % 256 }
                exit }
            i += 2 + n } }' >"$work/window-icon.txt"
    [ "$(wc -l <"$work/window-icon.txt")" -eq 1024 ] || fail "the window \"$title\" carries no 32 x 32 icon"
    differ=$(paste "$work/window-icon.txt" "$work/theme-icon.txt" |
        awk -F'\t' '{ split($1, a, " "); split($2, b, " "); if ((a[1] || b[1]) && $1 != $2) d++ } END { print d + 0 }')
    [ "$differ" -eq 0 ] || fail "the icon of \"$title\" differs from the 32 x 32 theme icon in $differ pixels"
}
check_icon "$window" Fusefield

# The dialogs carry the same icon. Each is opened from the keyboard through the menus and closed
# with Escape.
open_dialog() {
    local keys=$1 title=$2 dialog
    x11_key "$window" "$keys"
    dialog=$(x11_wait_window "$title" 10) || fail "the dialog \"$title\" did not open with $keys"
    check_icon "$dialog" "$title"
    x11_key "$dialog" Escape
    local waited=0
    while xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        [ $waited -lt 50 ] || fail "Escape did not close \"$title\""
        sleep 0.1
        waited=$((waited + 1))
    done
}
open_dialog "alt+g c" Custom
open_dialog "alt+g t" "Best Times"
open_dialog "alt+h a" "About Fusefield"

x11_key "$window" ctrl+x
x11_wait_exit 15 || fail "Ctrl+X did not end the program"
[ "$X11_APP_STATUS" = 0 ] || fail "the program ended with status $X11_APP_STATUS"

# Scaled screens: a fresh start at factor 1, 2 and 3 shows a fresh Beginner field each time, so the
# game panel (the window below its menu bar) must be the factor-1 picture with each pixel a block.
shot_at() {
    local factor=$1 id
    mkdir -p "$work/scale$factor"
    X11_SCALE_FACTOR=$factor x11_launch "$work/scale$factor" "$root/usr/games/fusefield"
    id=$(x11_wait_window Fusefield 30) || fail "the window did not appear at scale factor $factor"
    sleep 0.3
    import -window "$id" "$work/scale$factor.png"
    x11_key "$id" ctrl+x
    x11_wait_exit 15 || fail "Ctrl+X did not end the program at scale factor $factor"
    [ "$X11_APP_STATUS" = 0 ] || fail "at scale factor $factor the program ended with status $X11_APP_STATUS"
}
shot_at 1
panel_w=$(x11_panel_width 8)
panel_h=$(x11_panel_height 8)
for factor in 2 3; do
    shot_at "$factor"
    # The window is exactly as wide as the field's panel; the menu bar above it is Qt's to draw.
    width=$(identify -format '%w' "$work/scale$factor.png")
    [ "$width" = $((panel_w * factor)) ] ||
        fail "at scale factor $factor the window is $width pixels wide, not $((panel_w * factor))"
    convert "$work/scale1.png" -gravity South -crop "${panel_w}x${panel_h}+0+0" +repage -sample "$((factor * 100))%" \
        "$work/expected$factor.png"
    convert "$work/scale$factor.png" -gravity South -crop "$((panel_w * factor))x$((panel_h * factor))+0+0" +repage \
        "$work/panel$factor.png"
    differ=$(compare -metric AE "$work/expected$factor.png" "$work/panel$factor.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "at scale factor $factor the game panel differs from its doubled picture in $differ pixels"
done

echo "desktop files: entry, metainfo, icons and window class ($class) and the icons of the window and its dialogs agree; the panel is pixel-exact at scale 2 and 3"
