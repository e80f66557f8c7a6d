# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Helpers for running the game on a virtual X display; sourced by the desktop checks and the
# screenshot script. Each caller installs its own EXIT trap that calls x11_cleanup.

X11_DISPLAY=""
X11_XVFB_PID=""
X11_APP_PID=""

# The game panel's geometry in pixels at scale factor 1, said once for every check: the window is
# the panel below Qt's menu bar. Tiles are 16 pixels square; the first tile lies 9 pixels in from
# the panel's left (its margin of 6 and the field's frame of 3) and 52 down from its top (the
# status strip of 49 and the frame); beside and around the tiles the panel adds 18 pixels of width
# and 61 of height.
X11_TILE=16
X11_FIELD_LEFT=9
X11_FIELD_TOP=52
# The panel's width for COLS columns and its height for ROWS rows: x11_panel_width COLS.
x11_panel_width() { echo $(($1 * X11_TILE + 18)); }
x11_panel_height() { echo $(($1 * X11_TILE + 61)); }

# Starts Xvfb on the first free display from :90 to :99 and exports DISPLAY.
# Arguments: the screen geometry (default 1024x768x24).
x11_start() {
    local geometry=${1:-1024x768x24} n log
    log=$(mktemp)
    for n in 90 91 92 93 94 95 96 97 98 99; do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "$geometry" -nolisten tcp -noreset >"$log" 2>&1 &
        X11_XVFB_PID=$!
        local tries=0
        while [ $tries -lt 100 ]; do
            if ! kill -0 "$X11_XVFB_PID" 2>/dev/null; then break; fi
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                X11_DISPLAY=":$n"
                export DISPLAY=$X11_DISPLAY
                rm -f "$log"
                return 0
            fi
            sleep 0.1
            tries=$((tries + 1))
        done
        # Lost a race for this display number, or the server did not come up: try the next one.
        kill "$X11_XVFB_PID" 2>/dev/null || true
        { wait "$X11_XVFB_PID"; } 2>/dev/null || true
        X11_XVFB_PID=""
    done
    echo "x11: could not start Xvfb on any display from :90 to :99" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
}

# Stops the program (if it still runs), its session bus and the X server started above.
x11_cleanup() {
    if [ -n "$X11_APP_PID" ] && kill -0 "$X11_APP_PID" 2>/dev/null; then
        # The launch leads its own process group: the program, dbus-run-session and the bus end
        # together.
        kill -- -"$X11_APP_PID" 2>/dev/null || kill "$X11_APP_PID" 2>/dev/null || true
        { wait "$X11_APP_PID"; } 2>/dev/null || true
    fi
    X11_APP_PID=""
    if [ -n "$X11_XVFB_PID" ]; then
        kill "$X11_XVFB_PID" 2>/dev/null || true
        { wait "$X11_XVFB_PID"; } 2>/dev/null || true
    fi
    X11_XVFB_PID=""
}

# Starts a program on the display with a fresh per-user configuration below DIR:
# x11_launch DIR PROGRAM [ARGS...]. HOME and XDG_CONFIG_HOME point into DIR, so the run neither
# reads nor changes the settings of whoever runs the check. Qt's scale factor is X11_SCALE_FACTOR
# when that is set, 1 otherwise. The program gets its own session bus, as a desktop session gives
# it: without one, a machine with dbus-x11 would autolaunch a bus that writes ~/.dbus into HOME.
# The launch leads a process group of its own (setsid), so x11_cleanup can end it with its bus.
x11_launch() {
    local dir=$1
    shift
    mkdir -p "$dir/home" "$dir/config" "$dir/runtime"
    chmod 700 "$dir/runtime"
    env -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS QT_SCALE_FACTOR="${X11_SCALE_FACTOR:-1}" \
        HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" \
        DISPLAY="$X11_DISPLAY" QT_QPA_PLATFORM=xcb setsid dbus-run-session -- "$@" >"$dir/app.log" 2>&1 &
    X11_APP_PID=$!
}

# Prints the id of the visible window with exactly this title, waiting up to SECONDS for it.
x11_wait_window() {
    local title=$1 seconds=${2:-20} waited=0 id
    while [ "$waited" -lt $((seconds * 10)) ]; do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        if [ -n "$X11_APP_PID" ] && ! kill -0 "$X11_APP_PID" 2>/dev/null; then
            echo "x11: the program ended before showing a window titled \"$title\"" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    echo "x11: no window titled \"$title\" within $seconds s" >&2
    return 1
}

# Waits up to SECONDS for the launched program to end and leaves its exit status in
# X11_APP_STATUS; fails if it still runs then. Call it directly, not in $(...): only this shell
# can collect the status of its own child.
X11_APP_STATUS=""
x11_wait_exit() {
    local seconds=${1:-10} waited=0
    X11_APP_STATUS=""
    while kill -0 "$X11_APP_PID" 2>/dev/null; do
        if [ "$waited" -ge $((seconds * 10)) ]; then
            echo "x11: the program still runs after $seconds s" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    X11_APP_STATUS=0
    wait "$X11_APP_PID" || X11_APP_STATUS=$?
    X11_APP_PID=""
}

# Gives the window the keyboard focus (there is no window manager) and types the key combinations
# in KEYS one after another ("ctrl+x", or "alt+g c" to open a menu and choose an item), with time
# between them for a menu to open.
x11_key() {
    local window=$1 keys=$2
    xdotool windowfocus --sync "$window"
    # shellcheck disable=SC2086 # one argument per combination
    xdotool key --clearmodifiers --delay 250 $keys
}

# Whether a visible window with exactly this title is shown, waiting up to SECONDS (default 2).
x11_shown() {
    local title=$1 seconds=${2:-2} waited=0
    while [ "$waited" -lt $((seconds * 10)) ]; do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 && return 0
        sleep 0.1
        waited=$((waited + 1))
    done
    return 1
}

# Writes a settings file below DIR (as x11_launch uses it) whose last field is a custom one:
# x11_store_field DIR ROWS COLS BOMBS. Prints the file's path.
x11_store_field() {
    local dir=$1
    mkdir -p "$dir/config/FuseField"
    printf '[LastGrid]\nRows=%s\nCols=%s\nBombs=%s\nType=Custom\n' "$2" "$3" "$4" >"$dir/config/FuseField/FuseField.conf"
    echo "$dir/config/FuseField/FuseField.conf"
}

# The common start of a check on the real program: x11_check_begin NAME. Sets `program` (the
# built game), `work` (a folder removed at exit, with the display) and `started`, and defines
# `fail MESSAGE`, which names the check, prints the game's output and exits.
x11_check_begin() {
    X11_CHECK=$1
    program=$PWD/build/release/app/fusefield
    if [ ! -x "$program" ]; then
        echo "$X11_CHECK: $program is not built" >&2
        exit 1
    fi
    started=$SECONDS
    work=$(mktemp -d)
    trap 'x11_cleanup; rm -rf "$work"' EXIT
    fail() {
        echo "$X11_CHECK: FAILED: $*" >&2
        [ -f "$work/app.log" ] && sed 's/^/  app: /' "$work/app.log" >&2
        exit 1
    }
}

# Starts the game on the display with the settings below `work`, waits for its window and gives
# it the focus: x11_start_game [SECONDS]. Sets `window`.
x11_start_game() {
    x11_launch "$work" "$program"
    window=$(x11_wait_window Fusefield "${1:-20}") || fail "no window titled Fusefield"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
}

# Sets `tile_left` and `tile_top`, the window position of the top-left pixel of tile 1 of a field
# of ROWS rows (tile R, C starts X11_TILE pixels a row and a column further on; the menu bar
# takes what the window is higher than the panel): x11_field_origin ROWS.
x11_field_origin() {
    local HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep '^HEIGHT=')"
    tile_left=$X11_FIELD_LEFT
    tile_top=$((HEIGHT - $(x11_panel_height "$1") + X11_FIELD_TOP))
}

# Starts the game on a new display with a stored 8 x 8 field holding one bomb, and waits for
# its window: x11_start_one_bomb_game (after x11_check_begin). Sets `settings` (the store's
# file), `window`, `tile_left` and `tile_top` (x11_field_origin).
x11_start_one_bomb_game() {
    x11_start 1024x768x24 || fail "no X display"
    settings=$(x11_store_field "$work" 8 8 1)
    x11_start_game
    x11_field_origin 8
}

# Wins the one-bomb game: x11_win_one_bomb_game FIRST OPPOSITE, two commands that uncover the
# first and the last tile. With one bomb, a corner is safe but for 1 game in 64, and a corner
# that opens (or, when it shows a number, the opposite one) floods the field. The flood leaves a
# tile closed when the bomb sits one tile in from an edge (the tile between them touches no
# empty tile): about 2 fields in 5 are not won this way, so a new game (F2) is tried, up to 20
# (all 20 fail about once in 10^8 runs). A won game asks for a name. Sets `won` to the attempt
# that won; fails the check when none did.
x11_win_one_bomb_game() {
    local first=$1 opposite=$2 attempt
    won=""
    for attempt in $(seq 1 20); do
        $first
        if x11_shown "Top 10 Score"; then won=$attempt; return 0; fi
        $opposite
        if x11_shown "Top 10 Score"; then won=$attempt; return 0; fi
        x11_key "$window" F2 # the bomb was hit: a new game, which takes the keyboard focus again
        sleep 0.3
    done
    fail "no game was won in 20 attempts"
}

# Clicks the centre of the tile at ROW, COLUMN of the game's field: x11_click_tile ROW COL
# (after x11_field_origin).
x11_click_tile() {
    local x=$((tile_left + X11_TILE * ($2 - 1) + X11_TILE / 2)) y=$((tile_top + X11_TILE * ($1 - 1) + X11_TILE / 2))
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Wins the one-bomb game by clicking its corners (x11_win_one_bomb_game), then types NAME into
# the name box and closes it: x11_win_by_corners_as NAME. Sets `won`.
x11_win_by_corners_as() {
    local box
    x11_win_one_bomb_game "x11_click_tile 1 1" "x11_click_tile 8 8"
    box=$(x11_wait_window "Top 10 Score") || fail "no name box"
    xdotool windowfocus --sync "$box"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
}
