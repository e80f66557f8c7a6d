#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Game records under X11: starts build/release/app/fusefield on a virtual display with a stored
# custom field of 8 x 8 with one bomb, wins a game with real pointer clicks (new games after a
# loss), enters a name and takes a picture of the window. The record the game wrote in the data
# folder ($XDG_DATA_HOME/FuseField/records) must replay through fusefield-scenario to the same
# panel, pixel for pixel; then `fusefield --replay` on that record must show the same panel in the
# real window, count nothing and write no record, and Esc must end the replay.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

x11_check_begin x11-records
runner=$PWD/build/release/tools/scenario/fusefield-scenario
[ -x "$runner" ] || fail "$runner is not built"
records=$work/home/.local/share/FuseField/records

x11_start_one_bomb_game

# The panel part of a picture of the main window (the window less the menu bar above it).
panel_of() {
    local WIDTH HEIGHT width height
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$(x11_panel_width 8) height=$(x11_panel_height 8)
    import -window "$window" "$work/window.png" || fail "could not take a picture of the window"
    convert "$work/window.png" -crop "${width}x${height}+0+$((HEIGHT - height))" +repage "$1"
}

same_picture() {
    local differ
    differ=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "$3: $differ pixels differ ($1, $2 kept in a failed run's output)"
}

x11_win_by_corners_as Rita
sleep 0.5
panel_of "$work/played.png"

record=$(find "$records" -name 'game-*.txt' 2>/dev/null | sort | tail -n 1)
[ -n "$record" ] || fail "no record in $records"
grep -qx '# result won' "$record" || fail "the newest record is no win: $(tr '\n' ' ' <"$record")"
[ "$(find "$records" -name 'game-*.txt' | wc -l)" -ge "$won" ] || fail "fewer records than games"
{ cat "$record"; echo "snap $work/replayed.png"; } >"$work/replay.txt"
QT_QPA_PLATFORM=offscreen "$runner" "$work/replay.txt" >"$work/runner.log" 2>&1 ||
    fail "the runner refused the record: $(cat "$work/runner.log")"
same_picture "$work/played.png" "$work/replayed.png" "the runner's replay of the record"

x11_key "$window" ctrl+x
x11_wait_exit 10 || fail "Ctrl+X did not end the game"
cp "$record" "$work/record.txt"
before=$(find "$records" -name 'game-*.txt' | wc -l)
conf_before=$(cat "$settings")

# The command-line replay: at its real speed, so it lasts as long as the game did.
ms=$(awk '$1 == "wait" { s += $2 } END { print s + 0 }' "$work/record.txt")
x11_launch "$work" "$program" --replay "$work/record.txt"
window=$(x11_wait_window Fusefield) || fail "fusefield --replay showed no window"
sleep $(((ms + 999) / 1000 + 2))
panel_of "$work/cli.png"
same_picture "$work/cli.png" "$work/replayed.png" "fusefield --replay"
x11_key "$window" Escape
sleep 0.5
panel_of "$work/after.png"
if compare -metric AE "$work/after.png" "$work/replayed.png" null: >/dev/null 2>&1; then
    fail "Esc did not end the replay with a new field"
fi
x11_key "$window" ctrl+x
x11_wait_exit 10 || fail "Ctrl+X did not end the replay run"
[ "$X11_APP_STATUS" = 0 ] || fail "the replay run ended with status $X11_APP_STATUS"
[ "$(find "$records" -name 'game-*.txt' | wc -l)" = "$before" ] || fail "the replay wrote a record"
statistics() { sed -n '/^\[Statistics8x8x1\]/,/^\[/p' "$1"; }
[ "$(statistics "$settings")" = "$(printf '%s\n' "$conf_before" | sed -n '/^\[Statistics8x8x1\]/,/^\[/p')" ] ||
    fail "the replay changed the statistics"

# A file that is no record: one line on standard error, status 2, no window.
printf 'field 8 8 1\ndown 99 1 0\n' >"$work/bad.txt"
status=0
DISPLAY="$X11_DISPLAY" "$program" --replay "$work/bad.txt" >"$work/bad.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "a bad record ended with status $status, not 2"
[ "$(wc -l <"$work/bad.log")" = 1 ] && grep -q 'line 2' "$work/bad.log" ||
    fail "a bad record did not get one line naming line 2: $(cat "$work/bad.log")"

echo "x11-records: won on attempt $won; the record ($(wc -c <"$work/record.txt") bytes, $ms ms) replays to the same panel in the runner and with --replay ($((SECONDS - started)) s)"
