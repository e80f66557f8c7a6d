#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# The window's place under X11: starts build/release/app/fusefield on a virtual display with a
# Beginner field, moves its window near the screen's bottom-right corner, chooses Expert by
# keyboard (Alt+G, E), and checks that the grown window was moved back inside the screen, all of
# it (the timer included) visible; then that Beginner leaves it where it is.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

x11_check_begin x11-placement

screen_width=1024
screen_height=768
x11_start "${screen_width}x${screen_height}x24" || fail "no X display"
x11_store_field "$work" 8 8 10 >/dev/null
x11_start_game

# Prints X Y WIDTH HEIGHT of the window.
geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$X $Y $WIDTH $HEIGHT"
}

xdotool windowmove --sync "$window" $((screen_width - 200)) $((screen_height - 250))
sleep 0.3
read -r x0 y0 w0 h0 < <(geometry)
[ $((x0 + w0)) -le "$screen_width" ] || fail "the Beginner window does not fit where it was moved: $x0 $y0 ${w0}x$h0"

x11_key "$window" "alt+g e"
sleep 0.5
read -r x y w h < <(geometry)
[ "$w" -gt "$w0" ] && [ "$h" -gt "$h0" ] || fail "Alt+G E did not grow the window: ${w0}x$h0 to ${w}x$h"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] && [ $((y + h)) -le "$screen_height" ] ||
    fail "the Expert window ($x $y ${w}x$h) reaches past the ${screen_width}x$screen_height screen"

x11_key "$window" "alt+g b"
sleep 0.5
read -r xb yb wb hb < <(geometry)
[ "$xb" = "$x" ] && [ "$yb" = "$y" ] || fail "the shrunk window moved from $x $y to $xb $yb"

x11_key "$window" ctrl+x
x11_wait_exit 10 || fail "Ctrl+X did not end the game"
[ "$X11_APP_STATUS" = 0 ] || fail "the game ended with status $X11_APP_STATUS"
echo "x11-placement: Expert grown at $x0 $y0 came back inside the screen at $x $y (${w}x$h) ($((SECONDS - started)) s)"
