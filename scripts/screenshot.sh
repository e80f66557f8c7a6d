#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Takes the README's picture of the real window: starts the built game on a virtual X display with a
# fresh per-user configuration at Qt's scale factor 2 (every pixel a 2 x 2 block, as on a screen
# with small pixels), plays an opening move, lets the timer run for a few seconds, and saves the
# window to docs/screenshot.png.
#   scripts/screenshot.sh [PROGRAM [OUTPUT]]
# SCALE sets the factor (default 2), SECONDS_PLAYED the time on the timer (default 7).
# The first click can land on a bomb, so the opening is replayed (F2, a new field) until it opens a
# region of the field and the face still smiles as it did before the click.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/x11.sh

program=$(realpath "${1:-build/release/app/fusefield}")
output=${2:-docs/screenshot.png}
[ -x "$program" ] || { echo "screenshot: no program at $program (build the release preset first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'x11_cleanup; rm -rf "$work"' EXIT

scale=${SCALE:-2}
played=${SECONDS_PLAYED:-7}
x11_start 800x600x24
X11_SCALE_FACTOR=$scale x11_launch "$work/run" "$program"
window=$(x11_wait_window Fusefield 30)
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT of the window

grab() { import -window "$window" "$1"; }
# The face is the only yellow in the window; prints its box as WxH+X+Y.
face_box() { convert "$1" -fill black +opaque '#FFFF00' -trim -format '%wx%h+%X+%Y' info:; }
changed_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# A point on the field: the centre column, in the lower half of the window (below the status strip).
x=$((WIDTH / 2 + 3))
y=$((HEIGHT - (HEIGHT / 4)))

grab "$work/start.png"
box=$(face_box "$work/start.png")
convert "$work/start.png" -crop "$box" +repage "$work/face-start.png"

opened=0
for attempt in $(seq 1 40); do
    grab "$work/before.png"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.3
    grab "$work/after.png"
    convert "$work/after.png" -crop "$box" +repage "$work/face-after.png"
    face_changed=$(changed_pixels "$work/face-start.png" "$work/face-after.png")
    field_changed=$(changed_pixels "$work/before.png" "$work/after.png")
    # More than a few tiles' worth of pixels changed: the click opened a region.
    if [ "$face_changed" = 0 ] && [ "$field_changed" -gt $((16 * 16 * 6 * scale * scale)) ]; then
        opened=1
        break
    fi
    x11_key "$window" F2
    sleep 0.3
done
[ "$opened" = 1 ] || echo "screenshot: no opening cleared a region in 40 tries; saving the last field" >&2

# Park the pointer outside the window, so no hover state shows, let the timer count (it started
# with the opening press), and save.
xdotool mousemove 799 599
sleep "$played"
mkdir -p "$(dirname "$output")"
grab "$work/final.png"
convert "$work/final.png" -strip "PNG24:$output"
echo "screenshot: saved $(identify -format '%wx%h' "$output") window to $output"

x11_key "$window" ctrl+x
x11_wait_exit 15
