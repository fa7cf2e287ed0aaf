#!/usr/bin/env bash
# Checks that every C++ file of the source tree is laid out as .clang-format says.
#
#   check_format.sh CLANG_FORMAT SOURCE_DIR
#
# The files are the ones git tracks (every .cpp and .h outside build folders when the tree is not
# a git checkout). A file that differs is named with its first differing lines; to lay files out,
# run from the source folder: clang-format-14 -i --style=file FILE...
set -u
clang_format=$1
cd "$2" || exit 1

version=$("$clang_format" --version 2> /dev/null | head -n 1)
if [[ "$version" != *"clang-format version 14."* ]]; then
    echo "the layout is checked with clang-format 14; '$clang_format' is: ${version:-not found}" >&2
    exit 1
fi

files=()
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "no C++ files found under $PWD" >&2
    exit 1
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
if "$clang_format" --style=file --dry-run --Werror "${files[@]}" 2> "$report"; then
    echo "${#files[@]} files laid out as .clang-format says"
    exit 0
fi
# clang-format names each differing line as "FILE:LINE:COLUMN: error: code should be clang-formatted".
mapfile -t differing < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u)
echo "${#differing[@]} of ${#files[@]} files are not laid out as .clang-format says:" >&2
printf '  %s\n' "${differing[@]}" >&2
echo "The first differences:" >&2
head -n 30 "$report" >&2
echo "To lay them out: clang-format-14 -i --style=file ${differing[*]}" >&2
exit 1
