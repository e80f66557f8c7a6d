#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# The statistics under X11: starts build/release/app/fusefield on a virtual display with a stored
# custom field of 8 x 8 with one bomb, wins a game with real pointer clicks (a corner, then the
# opposite corner if the first one only showed a number; a new game when the bomb was hit),
# enters a name, opens Game > Statistics by keyboard (Alt+G, S), closes it with Esc, exits with
# Ctrl+X, and checks the counted game in the settings file.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

program=$PWD/build/release/app/fusefield
if [ ! -x "$program" ]; then
    echo "x11-statistics: $program is not built" >&2
    exit 1
fi
started=$SECONDS
work=$(mktemp -d)
trap 'x11_cleanup; rm -rf "$work"' EXIT

fail() {
    echo "x11-statistics: FAILED: $*" >&2
    [ -f "$work/app.log" ] && sed 's/^/  app: /' "$work/app.log" >&2
    exit 1
}

# Whether a window with exactly this title is shown now, waiting up to 2 s.
shown() {
    local waited=0
    while [ $waited -lt 20 ]; do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.1
        waited=$((waited + 1))
    done
    return 1
}

x11_start 1024x768x24 || fail "no X display"
mkdir -p "$work/config/FuseField"
settings=$work/config/FuseField/FuseField.conf
printf '[LastGrid]\nRows=8\nCols=8\nBombs=1\nType=Custom\n' >"$settings"
x11_launch "$work" "$program"
window=$(x11_wait_window Fusefield) || fail "no window titled Fusefield"
xdotool windowfocus --sync "$window"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$window")"
panel_height=189 # an 8 x 8 field
menu_height=$((HEIGHT - panel_height))

# Clicks the centre of the tile at row, column.
click_tile() {
    local x=$((6 + 3 + 16 * ($2 - 1) + 8)) y=$((menu_height + 49 + 3 + 16 * ($1 - 1) + 8))
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# With one bomb, a corner is safe but for 1 game in 64; when it shows a number the bomb lies next
# to it, so the opposite corner opens the whole field. A won game asks for a name.
won=""
for attempt in 1 2 3 4 5; do
    click_tile 1 1
    if shown "Top 10 Score"; then won=$attempt; break; fi
    click_tile 8 8
    if shown "Top 10 Score"; then won=$attempt; break; fi
    x11_key "$window" F2 # the bomb was hit: a new game
    sleep 0.3
done
[ -n "$won" ] || fail "no game was won in five attempts"
box=$(x11_wait_window "Top 10 Score") || fail "no name box"
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "Xena"
xdotool key Return
sleep 0.3
shown "Top 10 Score" && fail "the name box did not close"

x11_key "$window" "alt+g s"
stats=$(x11_wait_window Statistics 10) || fail "Alt+G S did not open the Statistics window"
import -window "$stats" "$work/statistics.png" || fail "could not take a picture of the Statistics window"
xdotool windowfocus --sync "$stats"
xdotool key Escape
sleep 0.3
shown Statistics && fail "Esc did not close the Statistics window"

x11_key "$window" ctrl+x
x11_wait_exit 10 || fail "Ctrl+X did not end the game"
[ "$X11_APP_STATUS" = 0 ] || fail "the game ended with status $X11_APP_STATUS"

# The won game and any lost before it, in the section of its size, as the file holds it.
value() { sed -n "/^\[Statistics881\]/,/^\[/s/^$1=//p" "$settings"; }
[ "$(value Won)" = 1 ] || fail "Statistics881/Won is '$(value Won)': $(tr '\n' ' ' <"$settings")"
[ "$(value Played)" = "$won" ] || fail "Statistics881/Played is '$(value Played)', expected $won"
[ "$(value CurrentStreak)" = 1 ] || fail "Statistics881/CurrentStreak is '$(value CurrentStreak)'"
[ "$(value WinningTimeCount)" = 1 ] || fail "Statistics881/WinningTimeCount is '$(value WinningTimeCount)'"
grep -q '^Top%2010=.*,Xena' "$settings" || grep -q '^Top 10=.*,Xena' "$settings" ||
    fail "the best time was not stored with the name: $(tr '\n' ' ' <"$settings")"

echo "x11-statistics: won on attempt $won, the Statistics window opened from the menu and closed with Esc ($((SECONDS - started)) s)"
