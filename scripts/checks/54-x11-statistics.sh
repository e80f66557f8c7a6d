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

x11_check_begin x11-statistics

x11_start_one_bomb_game

x11_win_by_corners_as Xena
sleep 0.3
x11_shown "Top 10 Score" && fail "the name box did not close"

x11_key "$window" "alt+g s"
stats=$(x11_wait_window Statistics 10) || fail "Alt+G S did not open the Statistics window"
import -window "$stats" "$work/statistics.png" || fail "could not take a picture of the Statistics window"
xdotool windowfocus --sync "$stats"
xdotool key Escape
sleep 0.3
x11_shown Statistics && fail "Esc did not close the Statistics window"

x11_key "$window" ctrl+x
x11_wait_exit 10 || fail "Ctrl+X did not end the game"
[ "$X11_APP_STATUS" = 0 ] || fail "the game ended with status $X11_APP_STATUS"

# The won game and any lost before it, in the section of its size, as the file holds it.
value() { sed -n "/^\[Statistics8x8x1\]/,/^\[/s/^$1=//p" "$settings"; }
[ "$(value Won)" = 1 ] || fail "Statistics8x8x1/Won is '$(value Won)': $(tr '\n' ' ' <"$settings")"
[ "$(value Played)" = "$won" ] || fail "Statistics8x8x1/Played is '$(value Played)', expected $won"
[ "$(value CurrentStreak)" = 1 ] || fail "Statistics8x8x1/CurrentStreak is '$(value CurrentStreak)'"
[ "$(value WinningTimeCount)" = 1 ] || fail "Statistics8x8x1/WinningTimeCount is '$(value WinningTimeCount)'"
# The win's record gave its efficiency (a 3BV per second too, unless the click took no time).
[ "$(value WonEfficiencyCount)" = 1 ] || fail "Statistics8x8x1/WonEfficiencyCount is '$(value WonEfficiencyCount)'"
[ -n "$(value BestThreeBVPerSecond)" ] || fail "Statistics8x8x1/BestThreeBVPerSecond is missing"
grep -q '^Top%2010=.*,Xena' "$settings" || grep -q '^Top 10=.*,Xena' "$settings" ||
    fail "the best time was not stored with the name: $(tr '\n' ' ' <"$settings")"

echo "x11-statistics: won on attempt $won (efficiency $(value WonEfficiencyTotal)/10 %, 3BV/s $(value BestThreeBVPerSecond)/1000), the Statistics window opened from the menu and closed with Esc ($((SECONDS - started)) s)"
