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

program=$PWD/build/release/app/fusefield
if [ ! -x "$program" ]; then
    echo "x11: $program is not built" >&2
    exit 1
fi
started=$SECONDS
work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    # The game leads its own process group (see start_game): it ends with its session bus.
    [ -n "$game" ] && { kill -- -"$game" 2>/dev/null || kill "$game" 2>/dev/null; } || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "x11: FAILED: $*" >&2
    exit 1
}

display=""
for n in $(seq 90 119); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
[ -e "/tmp/.X11-unix/X$display" ] || fail "Xvfb did not start"

export DISPLAY=":$display"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts the game and sets $window to its main window. The game gets its own session bus, as a
# desktop session gives it (no bus is autolaunched into HOME), and leads a process group with it.
# The display is this check's own, so the one window titled Fusefield on it is the game's.
start_game() {
    env -u DBUS_SESSION_BUS_ADDRESS setsid dbus-run-session -- "$program" >"$work/game.log" 2>&1 &
    game=$!
    window=""
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name '^Fusefield$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.05
    done
    [ -n "$window" ] || fail "no window titled Fusefield appeared"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
}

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

# A checksum of the 16 x 16 pixels of the tile at row, column of a game panel at the bottom of
# the window (the menu bar lies above it).
tile_sum() {
    local shot=$work/shot.png row=$1 col=$2 panel_height=$3
    geometry
    import -window "$window" "$shot"
    local x=$((6 + 3 + 16 * (col - 1))) y=$((HEIGHT - panel_height + 49 + 3 + 16 * (row - 1)))
    convert "$shot" -crop "16x16+$x+$y" +repage rgb:- | md5sum | cut -d' ' -f1
}

wait_for_exit() {
    for _ in $(seq 200); do
        kill -0 "$game" 2>/dev/null || { wait "$game" || true; game=""; return 0; }
        sleep 0.05
    done
    fail "the game did not end after Ctrl+X"
}

# --- first run: Beginner, a click, F2, Expert by keyboard, Ctrl+X ---------------------------
start_game
geometry
beginner_panel_height=189
[ "$WIDTH" = 146 ] || fail "a first run should open a Beginner window 146 pixels wide, not $WIDTH"
menu_height=$((HEIGHT - beginner_panel_height))
[ "$menu_height" -gt 0 ] || fail "window height $HEIGHT leaves no room for the menu bar"

covered=$(tile_sum 4 4 $beginner_panel_height)
x=$((6 + 3 + 16 * 3 + 8)) y=$((menu_height + 49 + 3 + 16 * 3 + 8))
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.3
clicked=$(tile_sum 4 4 $beginner_panel_height)
[ "$clicked" != "$covered" ] || fail "the clicked tile did not change on the screen"

xdotool key F2
sleep 0.3
renewed=$(tile_sum 4 4 $beginner_panel_height)
[ "$renewed" = "$covered" ] || fail "F2 did not cover the tile again"

# A size forced on the window from outside is undone within a second, without a key press, and
# again when the next game starts.
fitted_height=$((menu_height + beginner_panel_height))
xdotool windowsize "$window" 300 300
wait_for_size 146 "$fitted_height" 20
xdotool windowsize "$window" 300 300
sleep 0.1
xdotool key F2
wait_for_size 146 "$fitted_height" 20

xdotool key alt+g
sleep 0.3
xdotool key e
expert_width=$((16 * 30 + 6 + 12)) expert_panel_height=$((16 * 16 + 6 + 55))
wait_for_size "$expert_width" $((menu_height + expert_panel_height))

xdotool key ctrl+x
wait_for_exit

settings=$(find "$XDG_CONFIG_HOME" -name '*.conf' | head -n1)
[ -n "$settings" ] || fail "no settings file was written under $XDG_CONFIG_HOME"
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
