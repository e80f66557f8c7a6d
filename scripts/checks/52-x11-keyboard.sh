#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Keyboard-only play under X11: starts build/release/app/fusefield on a virtual display with a
# stored custom field of 8 x 8 with one bomb and wins a game with `xdotool key` alone. The cursor
# must show on the screen once a cursor key has moved it; F cycles a tile through flag, question
# mark and covered; Space on a corner uncovers it, and when that corner only shows a number the
# opposite corner (Ctrl+End) opens the rest; a lost game is followed by F2. The name box must
# appear, take a typed name and close, and after Ctrl+X the settings file must hold the time.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

x11_check_begin x11-keyboard

x11_start_one_bomb_game

# A checksum of the 16 x 16 pixels of the tile at row, column as the screen shows it.
tile_sum() {
    local x=$((tile_left + X11_TILE * ($2 - 1))) y=$((tile_top + X11_TILE * ($1 - 1)))
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -crop "16x16+$x+$y" +repage rgb:- | md5sum | cut -d' ' -f1
}

# Until a cursor key is used no cursor is drawn: two covered tiles look alike. After Ctrl+Home
# the cursor's tile differs from a covered one, and Right takes the cursor along.
covered=$(tile_sum 2 2)
[ "$(tile_sum 1 1)" = "$covered" ] || fail "a tile differs from the others before any key"
x11_key "$window" ctrl+Home
sleep 0.3
[ "$(tile_sum 1 1)" != "$covered" ] || fail "Ctrl+Home drew no cursor on the first tile"
x11_key "$window" Right
sleep 0.3
[ "$(tile_sum 1 1)" = "$covered" ] || fail "the cursor stayed drawn on the first tile after Right"
[ "$(tile_sum 1 2)" != "$covered" ] || fail "Right drew no cursor on the second tile"

# F three times: flag, question mark, covered again (the timer starts with the first press).
x11_key "$window" f
sleep 0.3
flagged=$(tile_sum 1 2)
x11_key "$window" f
sleep 0.3
questioned=$(tile_sum 1 2)
[ "$flagged" != "$questioned" ] || fail "the second F did not change the flag"
x11_key "$window" f
sleep 0.3
[ "$(tile_sum 1 2)" != "$questioned" ] || fail "the third F did not take the question mark away"

# The corners by keyboard: the first tile with Space, the last with Enter.
first_corner() { x11_key "$window" "ctrl+Home space"; }
last_corner() { x11_key "$window" "ctrl+End KP_Enter"; }
x11_win_one_bomb_game first_corner last_corner
box=$(x11_wait_window "Top 10 Score") || fail "no name box"
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers --delay 50 ctrl+a shift+k i m Return
sleep 0.3
x11_shown "Top 10 Score" && fail "the name box did not close"

x11_key "$window" ctrl+x
x11_wait_exit 10 || fail "Ctrl+X did not end the game"
[ "$X11_APP_STATUS" = 0 ] || fail "the game ended with status $X11_APP_STATUS"

# The time stands first in the table of the 8 x 8 field with one bomb, with the typed name, and
# no game in this run took longer than the run.
table=$(sed -n '/^\[BestTimes881\]/,/^\[/s/^Top\(%20\| \)10=//p' "$settings")
[ -n "$table" ] || fail "no best-times table for 8 x 8 with one bomb: $(tr '\n' ' ' <"$settings")"
table=${table#\"} # the file quotes a value that starts with a blank
table=${table%\"}
first=${table%%~*}
time=${first%%,*}
name=${first#*,}
[ "$name" = Kim ] || fail "the first best time is '$first', not Kim's"
time=${time// /}
case $time in '' | *[!0-9]*) fail "the stored time '$time' is not a number of seconds" ;; esac
[ "$time" -le $((SECONDS - started)) ] || fail "the stored time $time s is longer than the run"

echo "x11-keyboard: the cursor showed, F cycled the marks, won with keys on attempt $won in $time s, name stored ($((SECONDS - started)) s)"
