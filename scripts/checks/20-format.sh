#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Every tracked C++ source follows the repository's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/../.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.cc' '*.h' '*.hpp')
if [ ${#files[@]} -eq 0 ]; then
    echo "format: no C++ files tracked" >&2
    exit 1
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "format: the files above differ from .clang-format; run clang-format -i on them" >&2
    exit 1
fi
echo "format: ${#files[@]} files follow .clang-format"

# No function of the game's libraries is longer than 60 lines (from its declarator to its closing
# brace): a longer one is split into parts with names of their own.
if ! python3 scripts/lib/function_lengths.py --limit 60 \
    app board core panels playfield records scores settings shell surface translations; then
    echo "format: split each function above into well-named parts" >&2
    exit 1
fi

# Tools that read compile_commands.json (clangd, clang-tidy) see every source a build compiles:
# the release tree compiles the game and its tests, the sanitize tree the benchmarks and the fuzz
# targets too.
dbs=(build/release/compile_commands.json build/sanitize/compile_commands.json)
for db in "${dbs[@]}"; do
    [ -f "$db" ] || { echo "format: no $db (its preset exports it)" >&2; exit 1; }
done
missing=0
for file in "${files[@]}"; do
    case $file in
        *.cpp | *.cc) ;;
        *) continue ;;
    esac
    if ! grep -q "\"file\": \"$PWD/$file\"" "${dbs[@]}"; then
        echo "format: $file is in neither ${dbs[*]}" >&2
        missing=$((missing + 1))
    fi
done
[ "$missing" -eq 0 ] || { echo "format: add each file above to its folder's CMakeLists.txt" >&2; exit 1; }
echo "format: every compiled source is listed in ${dbs[*]}"

# The build names its scenarios one by one: a scenario file missing from its folder's list would
# silently never run.
unlisted=0
while IFS= read -r scenario; do
    dir=${scenario%/scenarios/*}
    name=$(basename "$scenario" .txt)
    # The words of the list: from "set(scenarios" to its closing parenthesis.
    if ! awk '/^set\(scenarios/ { on = 1 } on { print } on && /\)/ { on = 0 }' "$dir/CMakeLists.txt" |
        grep -qw -- "$name"; then
        echo "format: $scenario is not in the scenario list of $dir/CMakeLists.txt" >&2
        unlisted=$((unlisted + 1))
    fi
done < <(git ls-files -- 'tests/*/scenarios/*.txt')
[ "$unlisted" -eq 0 ] || exit 1
echo "format: every scenario file is listed in its folder's CMakeLists.txt"

# Every text the sources mark for translation is in every .ts file, translated: the .ts files are
# brought up to date (the update_translations target, as `./build.sh translations` runs it) and
# must come out as they went in, with no message left unfinished. The tracked files are put back
# as they were whatever the outcome.
translations_strict=1  # a missing or unfinished translation fails the stage
ts_saved=$(mktemp -d)
trap 'cp "$ts_saved"/*.ts translations/ 2>/dev/null; rm -rf "$ts_saved"' EXIT
cp translations/*.ts "$ts_saved"/
cmake --build build/release --target update_translations >"$ts_saved/lupdate.log" 2>&1 ||
    { cat "$ts_saved/lupdate.log" >&2; echo "format: updating the translations fails" >&2; exit 1; }
ts_problems=0
for ts in translations/*.ts; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$ts_saved/$name"; then
        echo "format: $ts lacks texts of the sources (or holds texts they dropped); run ./build.sh translations" >&2
        diff "$ts_saved/$name" "$ts" | grep '^[<>].*<source>' | head -20 >&2 || true
        ts_problems=$((ts_problems + 1))
    fi
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    if [ "$unfinished" -gt 0 ]; then
        echo "format: $ts has $unfinished unfinished translations" >&2
        ts_problems=$((ts_problems + 1))
    fi
done
cp "$ts_saved"/*.ts translations/
if [ "$ts_problems" -gt 0 ]; then
    if [ "$translations_strict" -eq 1 ]; then
        echo "format: translate every text (translations/*.ts, see README \"Translations\")" >&2
        exit 1
    fi
    echo "format: $ts_problems translation files are not complete (reported only)"
else
    echo "format: every text of the sources is translated in $(ls translations/*.ts | wc -l) .ts files"
fi
