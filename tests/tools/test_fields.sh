#!/bin/sh
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# fusefield-fields from outside: bad arguments, the line format, reproducible seeds, and logic
# fields that the independent checker wins from starts in every corner, on the edges and inside.
# Arguments: the tool, the checker, and "strict" or "lenient": a sanitized build runs many times
# slower, so there a field that missed the game's time limit (the tool says so on standard error
# and prints the ordinary field the game would play) is skipped; a plain build accepts none.
set -u
tool=$1
check=$2
mode=${3:-strict}
fail=0
say() { echo "$*" >&2; fail=1; }

# A bad argument: exit status 2, one line on standard error, nothing on standard output.
for args in "" "--rows 8" "--rows 8 --cols 8" "--rows x --cols 8 --bombs 10" "--rows 8 --cols 8 --bombs 64" \
    "--rows 8 --cols 8 --bombs 0" "--rows 1 --cols 8 --bombs 3" "--rows 200 --cols 200 --bombs 10" \
    "--rows 8 --cols 8 --bombs 10 --logic" "--rows 8 --cols 8 --bombs 10 --start 1,1" \
    "--rows 8 --cols 8 --bombs 10 --logic --start 9,1" "--rows 8 --cols 8 --bombs 10 --logic --start 1" \
    "--rows 8 --cols 8 --bombs 10 --count 0" "--rows 8 --cols 8 --bombs 10 --seed -1" \
    "--rows 8 --cols 8 --bombs 10 --rows 9" "--rows 8 --cols 8 --bombs 10 --colour red" \
    "--rows 8 --cols 8 --bombs 10 --count"; do
    # shellcheck disable=SC2086 # the words of $args are the arguments
    out=$("$tool" $args 2>/tmp/fields_err.$$)
    status=$?
    lines=$(wc -l </tmp/fields_err.$$)
    [ "$status" -eq 2 ] && [ "$lines" -eq 1 ] && [ -z "$out" ] || say "'$args': status $status, $lines error lines, output '$out'"
done
rm -f /tmp/fields_err.$$

# The line format, and the same seed giving the same fields.
first=$("$tool" --rows 8 --cols 8 --bombs 10 --count 4 --seed 9) || say "plain fields failed"
again=$("$tool" --rows 8 --cols 8 --bombs 10 --count 4 --seed 9)
[ "$(echo "$first" | cut -d'#' -f1)" = "$(echo "$again" | cut -d'#' -f1)" ] || say "a seed does not repeat its fields"
echo "$first" | grep -Evq '^([0-9]+ ){9}[0-9]+ # [0-9]+$' && say "bad line format: $first"
[ "$(echo "$first" | wc -l)" -eq 4 ] || say "--count 4 printed other than four lines"

# Logic fields: Expert from every corner, edges and the middle; Beginner and Intermediate too.
for case in "16 30 99 1,1" "16 30 99 1,30" "16 30 99 16,1" "16 30 99 16,30" "16 30 99 1,15" "16 30 99 9,1" \
    "16 30 99 8,15" "16 30 99 12,22" "8 8 10 1,1" "8 8 10 5,4" "16 16 40 16,9"; do
    # shellcheck disable=SC2086
    set -- $case
    "$tool" --rows "$1" --cols "$2" --bombs "$3" --logic --start "$4" --count 5 --seed 25 \
        >/tmp/fields_out.$$ 2>/tmp/fields_err.$$
    late=$(sed -n 's/^fusefield-fields: field \([0-9]*\): no logic field in time.*/\1/p' /tmp/fields_err.$$ | paste -sd, -)
    if [ -n "$late" ] && [ "$mode" = strict ]; then
        say "logic fields $case: fields $late missed the time limit"
    fi
    "$check" "$@" "${late:-0}" </tmp/fields_out.$$ >/tmp/fields_check.$$ || say "logic fields $case: $(cat /tmp/fields_check.$$)"
done
rm -f /tmp/fields_check.$$ /tmp/fields_out.$$ /tmp/fields_err.$$
exit $fail
