#!/usr/bin/env bash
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
