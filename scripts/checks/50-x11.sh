#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# The real program under X11: starts build/release/app/fusefield on a virtual display with a fresh
# configuration, left-clicks a tile with a real pointer event and sees it change on a screenshot,
# starts a new game with F2, sees a size forced on the window from outside undone, switches to
# Expert from the Game menu by keyboard (Alt+G, then E), exits with Ctrl+X, and starts again at
# the Expert size with the Expert values stored.
set -euo pipefail
cd "$(dirname "$0")/../.."

# shellcheck source=scripts/lib/x11.sh
source scripts/lib/x11.sh

x11_check_begin x11
x11_start 1280x1024x24 || fail "Xvfb did not start"

# The game starts with a fresh configuration under $work (the same one on every start, so the
# second run reads what the first stored). The display is this check's own, so the one window
# titled Fusefield on it is the game's.
start_game() { x11_start_game 10; }

# Sets WIDTH and HEIGHT to the main window's size.
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# Waits until the window has the given size (the fit follows a field change at once, but the
# window system reports it asynchronously); a third argument shortens the wait to that many
# twentieths of a second.
wait_for_size() {
    for _ in $(seq "${3:-100}"); do
        geometry
        [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && return 0
        sleep 0.05
    done
    fail "window is ${WIDTH}x${HEIGHT}, expected $1x$2"
}

# A checksum of the pixels of the tile at row, column of a field of ROWS rows, as the screen
# shows it: tile_sum ROW COLUMN ROWS.
tile_sum() {
    local shot=$work/shot.png
    x11_field_origin "$3"
    import -window "$window" "$shot"
    local x=$((tile_left + X11_TILE * ($2 - 1))) y=$((tile_top + X11_TILE * ($1 - 1)))
    convert "$shot" -crop "${X11_TILE}x${X11_TILE}+$x+$y" +repage rgb:- | md5sum | cut -d' ' -f1
}

wait_for_exit() { x11_wait_exit 10 || fail "the game did not end after Ctrl+X"; }

# --- first run: Beginner, a click, F2, Expert by keyboard, Ctrl+X ---------------------------
start_game
geometry
beginner_width=$(x11_panel_width 8) beginner_panel_height=$(x11_panel_height 8)
[ "$WIDTH" = "$beginner_width" ] ||
    fail "a first run should open a Beginner window $beginner_width pixels wide, not $WIDTH"
menu_height=$((HEIGHT - beginner_panel_height))
[ "$menu_height" -gt 0 ] || fail "window height $HEIGHT leaves no room for the menu bar"

covered=$(tile_sum 4 4 8)
x11_field_origin 8
x=$((tile_left + X11_TILE * 3 + X11_TILE / 2)) y=$((tile_top + X11_TILE * 3 + X11_TILE / 2))
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.3
clicked=$(tile_sum 4 4 8)
[ "$clicked" != "$covered" ] || fail "the clicked tile did not change on the screen"

xdotool key F2
sleep 0.3
renewed=$(tile_sum 4 4 8)
[ "$renewed" = "$covered" ] || fail "F2 did not cover the tile again"

# A size forced on the window from outside is undone within a second, without a key press, and
# again when the next game starts.
fitted_height=$((menu_height + beginner_panel_height))
xdotool windowsize "$window" 300 300
wait_for_size "$beginner_width" "$fitted_height" 20
xdotool windowsize "$window" 300 300
sleep 0.1
xdotool key F2
wait_for_size "$beginner_width" "$fitted_height" 20

xdotool key alt+g
sleep 0.3
xdotool key e
expert_width=$(x11_panel_width 30) expert_panel_height=$(x11_panel_height 16)
wait_for_size "$expert_width" $((menu_height + expert_panel_height))

xdotool key ctrl+x
wait_for_exit

settings=$(find "$work/config" -name '*.conf' | head -n1)
[ -n "$settings" ] || fail "no settings file was written under $work/config"
for pair in Rows=16 Cols=30 Bombs=99 Type=Expert; do
    grep -qx "$pair" "$settings" || fail "$settings lacks $pair: $(tr '\n' ' ' <"$settings")"
done
grep -qx '\[LastGrid\]' "$settings" || fail "$settings has no [LastGrid] section"

# --- second run: the Expert field again ------------------------------------------------------
start_game
wait_for_size "$expert_width" $((menu_height + expert_panel_height))
xdotool key ctrl+x
wait_for_exit

echo "x11: click, F2, Alt+G E, Ctrl+X and the Expert restart all work ($((SECONDS - started)) s)"
