#!/usr/bin/env bash
# The built program's command line: what each one writes where, and its exit status.
#   command_line_test.sh <version> <transcripts folder> [<runner>] <program>
set -euo pipefail
version=$1
transcripts=$2
shift 2
run=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS STDOUT STDERR ARGUMENTS... < input
#   STDOUT, STDERR: what the stream must hold exactly, in UTF-8 (written as Windows-1251 unless
#   the arguments ask for UTF-8); a leading "~" asks only that it be contained.
check() {
  local name=$1 want_status=$2 want_out=$3 want_err=$4
  shift 4
  local status=0
  "${run[@]}" "$@" >"$work/out" 2>"$work/err" || status=$?
  local out err
  if [[ " $* " == *" --encoding=utf-8 "* ]]; then
    out=$(cat "$work/out"; echo .)
    err=$(cat "$work/err"; echo .)
  else
    out=$(iconv -f CP1251 -t UTF-8 "$work/out"; echo .)
    err=$(iconv -f CP1251 -t UTF-8 "$work/err"; echo .)
  fi
  out=${out%.}
  err=${err%.}
  local wrong=()
  [[ $status == "$want_status" ]] || wrong+=("status $status, not $want_status")
  same "$out" "$want_out" || wrong+=("standard output: '$out'")
  same "$err" "$want_err" || wrong+=("standard error: '$err'")
  if ((${#wrong[@]})); then
    printf 'FAILED %s:\n' "$name"
    printf '  %s\n' "${wrong[@]}"
    failures=$((failures + 1))
  else
    printf 'passed %s\n' "$name"
  fi
}
same() {
  if [[ $2 == "~"* ]]; then [[ $1 == *"${2#\~}"* ]]; else [[ $1 == "$2" ]]; fi
}

nl=$'\n'
usage="~Использование: duelcalc [--encoding=cp1251|utf-8]"
notice="ВВОД ЗАКОНЧИЛСЯ, А РЕЗУЛЬТАТА ЕЩЕ НЕТ.$nl"
unknown() { printf 'duelcalc: непонятный параметр «%s». Справка: duelcalc --help\n' "$1"; }
partial=$(cat "$transcripts/attributes_only.expected"; echo .)
partial=${partial%.}

check help 0 "$usage" "" --help </dev/null
check help_in_utf8 0 "$usage" "" --help --encoding=utf-8 </dev/null
check version 0 "duelcalc $version$nl" "" --version </dev/null
check unknown_option 64 "" "$(unknown --bogus)$nl" --bogus </dev/null
check argument 64 "" "$(unknown answers.txt)$nl" answers.txt </dev/null
check unknown_encoding 64 "" \
  "duelcalc: неизвестная кодировка «koi8-r»: можно cp1251 или utf-8. Справка: duelcalc --help$nl" \
  --encoding=koi8-r </dev/null
check dialogue_in_utf8 1 "$partial" "$notice" --encoding=utf-8 <"$transcripts/attributes_only.in"
check dialogue_in_cp1251 1 "$partial" "$notice" --encoding=cp1251 \
  <"$transcripts/attributes_only.in"
check worked_run_in_utf8 0 "~ВЕРОЯТНОСТЬ ПОБЕДЫ: 52%." "" --encoding=utf-8 \
  <"$transcripts/worked_run.in"

# Setups a line, and the breakdown of a result.
worked=v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11
no_axe=${worked/,36,/,42,}
check batch 0 "52$nl" "" --batch <<<"$worked"
check batch_of_a_link 0 "52$nl" "" --batch <<<"https://example.org/duelcalc.html#$worked"
check batch_with_an_invalid_line 65 "52$nl$nl" \
  "duelcalc: строка 3: ОРУЖИЕ врага: такого номера нет в меню$nl" \
  --batch <<<"$worked$nl# the same, with weapon 42$nl$no_axe"
check batch_explained 0 '~{"probability":52,"decision":"quotient","quotient":1.253041386604309,' \
  "" --batch --explain <<<"$worked"
if ((${#run[@]} == 1)); then  # a directory for input, as the system gives it
  check batch_of_a_directory 1 "" "$notice" --batch </
fi
check explained 0 "~ОТНОШЕНИЕ ОЧКОВ 51.5 / 41.1 = 1.2530: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%." "" \
  --explain <"$transcripts/worked_run.in"

((failures == 0)) || { echo "$failures failed"; exit 1; }
