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

# check NAME ENVIRONMENT ENCODINGS STATUS STDOUT STDERR ARGUMENTS... < input
#   ENVIRONMENT: the locale variable the run gets, such as LANG=C; the others are unset.
#   ENCODINGS: what standard output and standard error must be in, such as cp1251/utf-8.
#   STDOUT, STDERR: what the stream must hold exactly, in UTF-8 here; a leading "~" asks only that
#   it be contained.
# Standard output is a pipe, standard error a file.
check() {
  local name=$1 environment=$2 encodings=$3 want_status=$4 want_out=$5 want_err=$6
  shift 6
  local status=0
  env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANG "$environment" "${run[@]}" "$@" \
    2>"$work/err" | cat >"$work/out" || status=$?
  local out err wrong=()
  out=$(decode "${encodings%/*}" "$work/out") || wrong+=("standard output is not ${encodings%/*}")
  err=$(decode "${encodings#*/}" "$work/err") || wrong+=("standard error is not ${encodings#*/}")
  out=${out%.}
  err=${err%.}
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
# A file's text in UTF-8, from the encoding given, and a "." after it; fails where the bytes are
# not in that encoding.
decode() {
  iconv -f "$1" -t UTF-8 "$2" 2>/dev/null && echo .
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

# The program's own words follow the locale wherever they go: UTF-8 in a UTF-8 locale, a name
# that is a character set alone included; Windows-1251 in any other. On Windows, the dialogue's
# rule: Windows-1251. --encoding decides over the locale.
words=utf-8
[[ ${run[-1]} == *.exe ]] && words=cp1251
check help LANG=C cp1251/cp1251 0 "$usage" "" --help </dev/null
check help_in_a_utf8_locale LANG=C.UTF-8 $words/$words 0 "$usage" "" --help </dev/null
check help_in_utf8 LANG=C utf-8/utf-8 0 "$usage" "" --help --encoding=utf-8 </dev/null
check help_in_cp1251 LANG=C.UTF-8 cp1251/cp1251 0 "$usage" "" --help --encoding=cp1251 </dev/null
check version LANG=C.UTF-8 $words/$words 0 "duelcalc $version$nl" "" --version </dev/null
check unknown_option LANG=C cp1251/cp1251 64 "" "$(unknown --bogus)$nl" --bogus </dev/null
check unknown_option_in_a_utf8_locale LC_ALL=C.UTF-8 $words/$words 64 "" "$(unknown --bogus)$nl" \
  --bogus </dev/null
check argument LANG=C cp1251/cp1251 64 "" "$(unknown answers.txt)$nl" answers.txt </dev/null
check codeset_alone LC_CTYPE=UTF-8 $words/$words 64 "" "$(unknown answers.txt)$nl" answers.txt \
  </dev/null
check codeset_alone_in_small_letters LANG=utf8 $words/$words 64 "" "$(unknown answers.txt)$nl" \
  answers.txt </dev/null
check unknown_encoding LANG=C cp1251/cp1251 64 "" \
  "duelcalc: неизвестная кодировка «koi8-r»: можно cp1251 или utf-8. Справка: duelcalc --help$nl" \
  --encoding=koi8-r </dev/null

# The dialogue keeps its bytes in a file whatever the locale; the notice on standard error is the
# program's own.
check dialogue LANG=C cp1251/cp1251 1 "$partial" "$notice" <"$transcripts/attributes_only.in"
check dialogue_in_a_utf8_locale LANG=C.UTF-8 cp1251/$words 1 "$partial" "$notice" \
  <"$transcripts/attributes_only.in"
check dialogue_in_utf8 LANG=C utf-8/utf-8 1 "$partial" "$notice" --encoding=utf-8 \
  <"$transcripts/attributes_only.in"
check dialogue_in_cp1251 LANG=C.UTF-8 cp1251/cp1251 1 "$partial" "$notice" --encoding=cp1251 \
  <"$transcripts/attributes_only.in"
check worked_run_in_utf8 LANG=C utf-8/utf-8 0 "~ВЕРОЯТНОСТЬ ПОБЕДЫ: 52%." "" --encoding=utf-8 \
  <"$transcripts/worked_run.in"

# Setups a line, and the breakdown of a result.
worked=v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11
no_axe=${worked/,36,/,42,}
check batch LANG=C cp1251/cp1251 0 "52$nl" "" --batch <<<"$worked"
check batch_of_a_link LANG=C cp1251/cp1251 0 "52$nl" "" --batch \
  <<<"https://example.org/duelcalc.html#$worked"
invalid="duelcalc: строка 3, знак 60: ОРУЖИЕ врага: такого номера нет в меню$nl"
check batch_with_an_invalid_line LANG=C cp1251/cp1251 65 "52$nl$nl" "$invalid" \
  --batch <<<"$worked$nl# the same, with weapon 42$nl$no_axe"
check batch_with_an_invalid_line_in_a_utf8_locale LANG=C.UTF-8 $words/$words 65 "52$nl$nl" \
  "$invalid" --batch <<<"$worked$nl# the same, with weapon 42$nl$no_axe"
check batch_explained LANG=C utf-8/utf-8 0 \
  '~{"probability":52,"decision":"quotient","quotient":1.253041386604309,' "" --batch --explain \
  <<<"$worked"
check batch_after_a_byte_order_mark LANG=C cp1251/cp1251 0 "52$nl" "" --batch \
  < <(printf '\xEF\xBB\xBF%s\n' "$worked")
best=v1/20,15,12,18,30,10,28,20,10,6,3,8,7,8,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11
check batch_best LANG=C cp1251/cp1251 0 "56 $best$nl" "" --batch --best <<<"$worked"
check batch_best_with_an_invalid_line LANG=C cp1251/cp1251 65 "56 $best$nl$nl" "$invalid" \
  --best --batch <<<"$worked$nl# the same, with weapon 42$nl$no_axe"
check batch_best_with_the_users_items_off_their_menus LANG=C cp1251/cp1251 65 "$nl" \
  "duelcalc: строка 1, знак 28: ШЛЕМ своего бойца: такого номера нет в меню$nl" \
  --batch --best <<<"${worked/,9,2,/,0,2,}"
check batch_best_explained LANG=C utf-8/utf-8 0 "~\"code\":\"$best\"}$nl" "" --batch --best \
  --explain <<<"$worked"
best_alone="duelcalc: параметр «--best» работает только вместе с «--batch». Справка: duelcalc --help"
check best_without_batch LANG=C cp1251/cp1251 64 "" "$best_alone$nl" --best </dev/null
check best_without_batch_in_a_utf8_locale LANG=C.UTF-8 $words/$words 64 "" "$best_alone$nl" \
  --explain --best <"$transcripts/worked_run.in"
if ((${#run[@]} == 1)); then  # a directory for input, and none at all, as the system gives them
  unreadable="duelcalc: не удается прочитать ввод$nl"
  check batch_of_a_directory LANG=C cp1251/cp1251 1 "" "$unreadable" --batch </
  check batch_of_no_input LANG=C cp1251/cp1251 1 "" "$unreadable" --batch <&-
  check dialogue_of_a_directory LANG=C cp1251/cp1251 1 "~СИЛА: " "$unreadable" </

  # A reader that has what it wants and goes, as head does: status 2, and no word about it. The
  # answers, 3 bytes a setup, run to 1.2 MB: more than head's buffer and the fullest pipe hold
  # (64 KiB, or 1 MiB where a page is 64 KiB), so that the program still writes once head goes.
  { yes "$worked" || true; } | head -n 400000 >"$work/setups"
  set +e
  "${run[@]}" --batch <"$work/setups" 2>"$work/err" | head -n 1 >"$work/out"
  statuses=("${PIPESTATUS[@]}")
  set -e
  if [[ ${statuses[0]} == 2 && $(cat "$work/out") == 52 && ! -s $work/err ]]; then
    echo "passed batch_to_a_reader_that_leaves"
  else
    printf 'FAILED batch_to_a_reader_that_leaves: status %s, standard error: %s\n' \
      "${statuses[0]}" "$(cat "$work/err")"
    failures=$((failures + 1))
  fi
fi
check explained LANG=C.UTF-8 cp1251/$words 0 \
  "~ОТНОШЕНИЕ ОЧКОВ 51.5 / 41.1 = 1.2530: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%." "" \
  --explain <"$transcripts/worked_run.in"

((failures == 0)) || { echo "$failures failed"; exit 1; }
