#!/usr/bin/env bash
# --help names the users' guide and the web page where they are: run from the build folder, through
# a link to it, from an installed prefix, and copied away from any guide. Under a folder with a
# Cyrillic name, the paths, and the arguments that a usage error names, read right in either
# encoding.
#   guide_test.sh <build folder> <configured guide> <configured page, "" for none> [<runner>]
#                 <program>
set -euo pipefail
build=$(realpath "$1")
configured=$2
configured_page=$3
shift 3
run=("${@:1:$#-1}")
program=$(realpath "${!#}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
windows=false
[[ $program == *.exe ]] && windows=true

# Runs the program as a user in a UTF-8 locale: runs PROGRAM ARGUMENTS..., standard output in
# $work/out and standard error in $work/err.
program_run() {
  local status=0
  env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANG LANG=C.UTF-8 "${run[@]}" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
  return $status
}

# The file that the usage's line "LABEL: <path>" names, as a path here, or "none" where no line
# has that label: the usage of PROGRAM in ENCODING. Under wine the path is Z: and backslashes.
named() {
  local program=$1 label=$2 encoding=$3 line
  program_run "$program" --help --encoding="$encoding"
  line=$(iconv -f "$encoding" -t UTF-8 "$work/out" | sed -n "s/^$label: //p")
  [[ -n $line ]] || { printf none; return; }
  if [[ $line == Z:\\* ]]; then
    line=${line#Z:}
    line=${line//\\//}
  fi
  printf '%s' "$line"
}

fail() {
  printf 'FAILED %s\n' "$*"
  failures=$((failures + 1))
}

# expect NAME PROGRAM GUIDE PAGE [ENCODING]: the usage of PROGRAM, in ENCODING (UTF-8 unless
# given), names GUIDE and PAGE ("none": no page), and each is there unless it is the configured
# one.
expect() {
  local name=$1 encoding=${5:-utf-8} shown_guide shown_page
  shown_guide=$(named "$2" Подробнее "$encoding")
  shown_page=$(named "$2" "Веб-страница с калькулятором" "$encoding")
  if [[ $shown_guide != "$3" ]]; then
    fail "$name: names the guide \"$shown_guide\", not \"$3\""
  elif [[ $3 != "$configured" && ! -f $3 ]]; then
    fail "$name: names the guide \"$shown_guide\", which is not there"
  elif [[ $shown_page != "$4" ]]; then
    fail "$name: names the page \"$shown_page\", not \"$4\""
  elif [[ $4 != none && $4 != "$configured_page" && ! -f $4 ]]; then
    fail "$name: names the page \"$shown_page\", which is not there"
  else
    printf 'passed %s: %s, %s\n' "$name" "$shown_guide" "$shown_page"
  fi
}

# The page where the build has one, beside the program in the build folder and in the zip.
page=none
built_page=none
if [[ -n $configured_page ]]; then
  page=$configured_page
  built_page=$build/duelcalc.html
fi

expect build_folder "$program" "$build/Readme.txt" "$built_page"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
if $windows; then
  [[ $page == none ]] || page=$work/prefix/duelcalc.html
  expect installed "$work/prefix/duelcalc.exe" "$work/prefix/Readme.txt" "$page"
else
  [[ $page == none ]] || page=$work/prefix/share/duelcalc/duelcalc.html
  expect installed "$work/prefix/bin/duelcalc" "$work/prefix/share/doc/duelcalc/Readme.txt" "$page"
  # A link in a folder of its own, as in ~/bin: the files of the program it leads to.
  mkdir "$work/bin"
  ln -s "$work/prefix/bin/duelcalc" "$work/bin/duelcalc"
  expect linked "$work/bin/duelcalc" "$work/prefix/share/doc/duelcalc/Readme.txt" "$page"
  # The program alone, with no files near it: the configured places.
  mkdir "$work/alone"
  cp "$program" "$work/alone/duelcalc"
  expect alone "$work/alone/duelcalc" "$configured" "${configured_page:-none}"
fi

# Installed under a folder with a Cyrillic name, which the system gives the program in UTF-8. A
# build without the page gets one where an install puts it, which --help finds.
prefix="$work/Путь к игре"
cmake --install "$build" --prefix "$prefix" >/dev/null
if $windows; then
  installed=$prefix/duelcalc.exe
  guide=$prefix/Readme.txt
  page=$prefix/duelcalc.html
else
  installed=$prefix/bin/duelcalc
  guide=$prefix/share/doc/duelcalc/Readme.txt
  page=$prefix/share/duelcalc/duelcalc.html
fi
if [[ ! -f $page ]]; then
  mkdir -p "$(dirname "$page")"
  : >"$page"
fi
# usage_error NAME ENCODING MESSAGE ARGUMENTS...: standard error holds MESSAGE alone, in ENCODING.
usage_error() {
  local name=$1 encoding=$2 want=$3 status=0 said
  shift 3
  program_run "$installed" "$@" || status=$?
  said=$(iconv -f "$encoding" -t UTF-8 "$work/err" 2>/dev/null && echo .) || said="(not $encoding)"
  said=${said%.}
  if [[ $status != 64 || $said != "$want"$'\n' ]]; then
    fail "$name: status $status, standard error '$said'"
  else
    printf 'passed %s\n' "$name"
  fi
}
# Where no --encoding is given, the program's own words are in the locale's UTF-8, but on Windows.
words=utf-8
$windows && words=cp1251
for encoding in utf-8 cp1251; do
  expect "cyrillic_folder_in_$encoding" "$installed" "$guide" "$page" "$encoding"
  usage_error "cyrillic_argument_in_$encoding" "$encoding" \
    "duelcalc: непонятный параметр «--путь». Справка: duelcalc --help" \
    --encoding="$encoding" --путь
done
usage_error "cyrillic_encoding_in_$words" "$words" \
  "duelcalc: неизвестная кодировка «кои8»: можно cp1251 или utf-8. Справка: duelcalc --help" \
  --encoding=кои8

((failures == 0)) || { echo "$failures failed"; exit 1; }
