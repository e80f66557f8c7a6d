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

# Tools that read compile_commands.json (clangd, clang-tidy) see every source the release build
# compiles; the fuzz targets are built only by their own preset.
db=build/release/compile_commands.json
[ -f "$db" ] || { echo "format: no $db (the release preset exports it)" >&2; exit 1; }
missing=0
for file in "${files[@]}"; do
    case $file in
        *.cpp | *.cc) ;;
        *) continue ;;
    esac
    case $file in fuzz/*) continue ;; esac
    if ! grep -q "\"file\": \"$PWD/$file\"" "$db"; then
        echo "format: $file is not in $db" >&2
        missing=$((missing + 1))
    fi
done
[ "$missing" -eq 0 ] || { echo "format: add each file above to its folder's CMakeLists.txt" >&2; exit 1; }
echo "format: every compiled source is listed in $db"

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
