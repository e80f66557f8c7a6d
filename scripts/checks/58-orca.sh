#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# The game by ear: starts the real screen reader, Orca, with speech-dispatcher on a virtual
# display, with a session bus and an accessibility bus of its own, and plays keyboard-only games
# (scripts/lib/orca_play.py): the start on the cursor cell, flag, question mark, covered, the
# strip key, the hint, uncovering a region, a chord that opens nothing, a loss, the finished
# field, F2 and the Custom dialog (a box corrected as it is left); then, on a field with one bomb,
# a win, the name box, the Best Times window that follows it (on the new entry) and the
# Statistics window. A light window manager (jwm) runs as
# on a desktop: without one, a closed dialog hands the keyboard focus back to no window. What Orca
# says is captured by a speech-dispatcher output module of this check's own, which appends each
# text to a file instead of speaking it, and every step is matched against what it must say.
# Orca, speech-dispatcher and the bus are ended by their own process ids; every wait is bounded.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

x11_check_begin orca
launcher=/usr/libexec/at-spi-bus-launcher
for tool in /usr/bin/orca speech-dispatcher jwm xdotool /usr/bin/python3 "$launcher"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (build.sh installs orca, speech-dispatcher, jwm, at-spi2-core)"
done

x11_start 1024x768x24 || fail "no X display"
settings=$(x11_store_field "$work" 8 8 10)
mkdir -p "$work/home" "$work/data" "$work/cache" "$work/runtime" "$work/speech/modules"
chmod 700 "$work/runtime"
spoken=$work/spoken.txt
: >"$spoken"

# speech-dispatcher's own configuration: one output module, sd_generic running a command that
# appends the text to the file; the module must open an audio device, ALSA's null device does.
cat >"$work/speech/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/speech"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat >"$work/speech/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
AddVoice "en" "MALE1" "capture"
GenericLanguage "en" "en" "utf-8"
CONF

# The window manager: focus by click, as a keyboard player's desktop gives it (no focus following
# the pointer), and nothing else of its own (no panel, no menus).
cat >"$work/jwm.rc" <<'JWM'
<?xml version="1.0"?>
<JWM>
    <FocusModel>click</FocusModel>
</JWM>
JWM

# Inside the session: the window manager, the buses, speech-dispatcher, Orca, then the two games one after the other.
cat >"$work/session.sh" <<'SESSION'
set -u
work=$1 program=$2 launcher=$3
spoken=$work/spoken.txt
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
stop() {
    for name in game orca speechd bus wm; do
        [ -f "$work/$name.pid" ] && kill "$(cat "$work/$name.pid")" 2>/dev/null
    done
    return 0
}
trap stop EXIT
jwm -f "$work/jwm.rc" >"$work/wm.log" 2>&1 &
echo $! >"$work/wm.pid"
"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
echo $! >"$work/bus.pid"
# -s: in the foreground, not as a daemon, so that the process id kept is the one to end.
speech-dispatcher -s -C "$work/speech" -S "$work/speechd.sock" -t 0 -P "$work/speechd-own.pid" \
    -L "$work/speech" >"$work/speechd.log" 2>&1 &
echo $! >"$work/speechd.pid"
for _ in $(seq 100); do [ -S "$work/speechd.sock" ] && break; sleep 0.1; done
# Orca through a launcher of the check's own (scripts/lib/orca_run.py): /usr/bin/orca would not
# start beside another Orca of the user, and --replace would kill them all, the screen reader of
# whoever runs the check included.
/usr/bin/python3 scripts/lib/orca_run.py "$work/orca-debug.txt" >"$work/orca.log" 2>&1 &
echo $! >"$work/orca.pid"
for _ in $(seq 150); do grep -q "Screen reader on" "$spoken" && break; sleep 0.1; done
grep -q "Screen reader on" "$spoken" || { echo "orca: Orca did not start speaking" >&2; exit 1; }
play() {
    : >"$spoken"
    "$program" >>"$work/app.log" 2>&1 &
    echo $! >"$work/game.pid"
    local window="" _
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name '^Fusefield$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "orca: no game window" >&2; return 1; }
    /usr/bin/python3 scripts/lib/orca_play.py "$spoken" "$window" "$1" || return 1
    # Each game ends on the field: Ctrl+X ends the program (Esc would only minimise it); the
    # speech is checked already, so a game still running then is ended by its process id.
    xdotool key --clearmodifiers ctrl+x
    for _ in $(seq 100); do kill -0 "$(cat "$work/game.pid")" 2>/dev/null || return 0; sleep 0.1; done
    kill "$(cat "$work/game.pid")" 2>/dev/null
    return 0
}
# On a loaded machine Orca has been seen, rarely, to drop the speech of one step (the text is
# inserted, Orca presents nothing). A game not heard as it must be is played once more, after its
# transcript is printed; a game heard wrongly twice fails the stage.
# The win is played on 8 x 8 with one bomb, whose table holds a faster time: the new time is
# second, and Best Times opens with it as the list's current line. Stored afresh for each try.
store() {
    [ "$1" = win ] || return 0
    printf '[LastGrid]\nRows=8\nCols=8\nBombs=1\nType=Custom\n\n[BestTimes881]\n%s\n' \
        'Top%2010="  1,Ann~999,Anonymous~999,Anonymous"' >"$work/config/FuseField/FuseField.conf"
}
phase() {
    store "$1" && play "$1" && return 0
    echo "orca: the $1 game was not heard as it must be (above); playing it once more" >&2
    kill "$(cat "$work/game.pid")" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$(cat "$work/game.pid")" 2>/dev/null || break; sleep 0.1; done
    store "$1" && play "$1"
}
phase loss || exit 1
phase win || exit 1
SESSION

env -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$X11_DISPLAY" \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    setsid dbus-run-session -- bash "$work/session.sh" "$work" "$program" "$launcher" \
    >"$work/session.log" 2>&1 &
X11_APP_PID=$!
x11_wait_exit "${ORCA_CHECK_SECONDS:-300}" || {
    sed 's/^/  said: /' "$spoken" >&2
    fail "the games under Orca did not end within ${ORCA_CHECK_SECONDS:-300} s"
}
cat "$work/session.log"
if [ "$X11_APP_STATUS" != 0 ]; then
    [ -f "$work/orca.log" ] && tail -n 20 "$work/orca.log" | sed 's/^/  orca: /' >&2
    fail "Orca did not say what the game must say (above)"
fi
echo "orca: passed in $((SECONDS - started)) s"
