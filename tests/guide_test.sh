#!/usr/bin/env bash
# --help names the users' guide where it is: run from the build folder, through a link to it, from
# an installed prefix, and copied away from any guide.
#   guide_test.sh <build folder> <configured guide> [<runner>] <program>
set -euo pipefail
build=$(realpath "$1")
configured=$2
shift 2
run=("${@:1:$#-1}")
program=$(realpath "${!#}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The file that the last line of the usage names, as a path here: the line is "...: <path>", in
# whatever encoding, and under wine the path is Z: and backslashes.
named() {
  local line
  line=$("${run[@]}" "$1" --help | tail -n 1 | LC_ALL=C sed 's/^.*: //')
  if [[ $line == Z:\\* ]]; then
    line=${line#Z:}
    line=${line//\\//}
  fi
  printf '%s' "$line"
}

# expect NAME PROGRAM GUIDE: the usage of PROGRAM names GUIDE, and GUIDE is there unless it is
# the configured one.
expect() {
  local name=$1 shown
  shown=$(named "$2")
  if [[ $shown != "$3" ]]; then
    printf 'FAILED %s: names "%s", not "%s"\n' "$name" "$shown" "$3"
    failures=$((failures + 1))
  elif [[ $3 != "$configured" && ! -f $3 ]]; then
    printf 'FAILED %s: names "%s", which is not there\n' "$name" "$shown"
    failures=$((failures + 1))
  else
    printf 'passed %s: %s\n' "$name" "$shown"
  fi
}

expect build_folder "$program" "$build/Readme.txt"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
if [[ $program == *.exe ]]; then
  expect installed "$work/prefix/duelcalc.exe" "$work/prefix/Readme.txt"
else
  expect installed "$work/prefix/bin/duelcalc" "$work/prefix/share/doc/duelcalc/Readme.txt"
  # A link in a folder of its own, as in ~/bin: the guide of the program it leads to.
  mkdir "$work/bin"
  ln -s "$work/prefix/bin/duelcalc" "$work/bin/duelcalc"
  expect linked "$work/bin/duelcalc" "$work/prefix/share/doc/duelcalc/Readme.txt"
  # The program alone, with no guide near it: the configured place.
  mkdir "$work/alone"
  cp "$program" "$work/alone/duelcalc"
  expect alone "$work/alone/duelcalc" "$configured"
fi

((failures == 0)) || { echo "$failures failed"; exit 1; }
