#!/usr/bin/env bash
# The program on a terminal, as a person meets it: tmux keeps an 80 x 25 terminal, the answers are
# typed in one at a time, each once its question is on the screen.
#   terminal_test.sh <duelcalc>
#
# - A UTF-8 locale: the screen shows the Russian texts, and the result.
# - A UTF-8 locale that the system does not have, as often over ssh: UTF-8 all the same.
# - LC_ALL, LC_CTYPE and LANG, each deciding alone.
# - The same, with the dialogue going to a file: the notice on the terminal is in UTF-8, the file
#   gets the Windows-1251 bytes.
# - LANG=C: the terminal gets the Windows-1251 bytes, as a file or a pipe would.
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
source "$(dirname "$0")/tmux_session.sh" terminal-test
trap 'end_tmux; rm -rf "$work"' EXIT
# How many lines of the screen and its history hold a text.
count() { screen | grep -cF -- "$1" || true; }
runs=0

# Waits until a text is on `wanted` lines, ten seconds at most.
await() {
  local text=$1 wanted=${2:-1}
  for ((tenth = 0; tenth < 100; tenth++)); do
    (($(count "$text") >= wanted)) && return 0
    sleep 0.1
  done
  fail "never on the screen ($wanted times): $text"
}

# Waits until the run has ended with `status`, on the screen and in the file of what the terminal
# got: tmux copies the bytes to the file a little after it shows them, and the end comes last.
ended() {
  await "EXIT=$1"
  for ((tenth = 0; tenth < 100; tenth++)); do
    LC_ALL=C grep -qF "EXIT=$1" "$bytes" && return 0
    sleep 0.1
  done
  fail "the end of the run never reached the file of what the terminal got"
}

# Starts the program in a fresh terminal with the given locale variables (the others unset) and
# redirections; what the terminal gets goes to a file too, from the program's first byte.
start() {
  rm -f "$work/go"
  # A file of its own: the last terminal's copy may still be on its way to the last one.
  runs=$((runs + 1))
  bytes=$work/bytes.$runs
  : >"$bytes"
  renew_run -x 80 -y 25 \
    "until [ -e '$work/go' ]; do sleep 0.05; done
     env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANG $1 '$program' ${2:-}; echo \"EXIT=\$?\";
     exec sleep 600"
  tmux_ pipe-pane -t run -o "cat >>'$bytes'"
  touch "$work/go"
}

# Whether the terminal got the banner in UTF-8, or else in Windows-1251.
got_utf8() { LC_ALL=C grep -qF -- "$banner" "$bytes"; }
got_windows1251() {
  LC_ALL=C grep -qF -- "$(printf '%s' "$banner" | iconv -f UTF-8 -t CP1251)" "$bytes"
}

type_line() {
  tmux_ send-keys -t run -l "$1"
  tmux_ send-keys -t run Enter
}

# The worked duel: each answer with the last text of its question. A question whose text comes
# again waits for its next showing.
readonly steps=(
  "СИЛА:|20" "ЛОВКОСТЬ:|15" "ИНТУИЦИЯ:|12" "ВЫНОСЛИВОСТЬ:|18" "ПОБЕДЫ:|30" "ПОРАЖЕНИЯ:|10"
  "СИЛА:|15" "ЛОВКОСТЬ:|15" "ИНТУИЦИЯ:|14" "ВЫНОСЛИВОСТЬ:|18" "ПОБЕДЫ:|12" "ПОРАЖЕНИЯ:|8"
  "БЕЗ ОРУЖИЯ.|2" "МЕЧ СОПРОТИВЛЕНИЯ.|17" "БЕЗ ОРУЖИЯ.|4" "ДЕМОНИЧЕСКИЙ ТОПОР.|36"
  "БЕЗ БРОНИ.|1" "РУБАШКА ТОРГОВЦА.|10" "БЕЗ БРОНИ.|2" "БРОНЯ ТИТАНОВ.|20"
  "БЕЗ ШЛЕМА.|9" "БЕЗ ШЛЕМА.|11" "БЕЗ ЩИТА.|2" "БЕЗ ЩИТА.|7" "БЕЗ САПОГ.|3" "БЕЗ САПОГ.|4"
  "БЕЗ ПЕРЧАТОК.|8" "БЕЗ ПЕРЧАТОК.|6" "БЕЗ КОЛЬЦА.|7" "БЕЗ КОЛЬЦА.|5"
  "БЕЗ АМУЛЕТА.|9" "БЕЗ АМУЛЕТА.|10" "БЕЗ СЕРЕЖЕК.|10" "БЕЗ СЕРЕЖЕК.|11"
)
readonly banner="ВВЕДИТЕ СВОИ И ВРАЖЕСКИЕ ХАРАКТКРИСТИКИ, И ПОЛУЧИТЕ ВЕРОЯТНОСТЬ ПОБЕДЫ."
readonly result="ВЕРОЯТНОСТЬ ПОБЕДЫ: 52%."

echo "a UTF-8 terminal"
start LANG=C.UTF-8
await "$banner"
declare -A seen=()
for step in "${steps[@]}"; do
  question=${step%|*}
  seen[$question]=$((${seen[$question]:-0} + 1))
  await "$question" "${seen[$question]}"
  type_line "${step#*|}"
done
await "EXIT=0"
on_screen "$result" || fail "no result on the screen"

echo "a UTF-8 terminal whose locale this system lacks"
locale -a 2>/dev/null | grep -qix "xx_YY.utf-\?8" && fail "the locale xx_YY.UTF-8 exists here"
start LANG=xx_YY.UTF-8
await "$banner"

# Each locale variable decides alone, in the C library's order: LC_ALL, then LC_CTYPE, then LANG.
# A name that is a character set alone, as macOS sets LC_CTYPE, counts as that character set.
for case in "LC_ALL=C.UTF-8|utf8" "LC_CTYPE=C.UTF-8|utf8" "LANG=C.UTF-8|utf8" \
  "LC_ALL=C LC_CTYPE=C.UTF-8 LANG=C.UTF-8|windows1251" "LC_CTYPE=C LANG=C.UTF-8|windows1251" \
  "LC_ALL=C.UTF-8 LC_CTYPE=C LANG=C|utf8" "LC_CTYPE=C.UTF-8 LANG=C|utf8" \
  "LC_CTYPE=UTF-8|utf8" "LANG=utf8|utf8"; do
  echo "a terminal with ${case%|*}"
  start "${case%|*}" "</dev/null"
  ended 1
  "got_${case#*|}" || fail "the terminal did not get the banner in ${case#*|}"
done

echo "a UTF-8 terminal, the dialogue going to a file"
start LANG=C.UTF-8 "</dev/null >'$work/dialogue'"
await "EXIT=1"
on_screen "ВВОД ЗАКОНЧИЛСЯ, А РЕЗУЛЬТАТА ЕЩЕ НЕТ." || fail "the notice is not readable"
iconv -f CP1251 -t UTF-8 "$work/dialogue" | grep -qF "$banner" ||
  fail "the file did not get the dialogue in Windows-1251"

echo "a terminal with LANG=C"
start LANG=C
await "Version 0.14beta."
for step in "${steps[@]}"; do type_line "${step#*|}"; done
ended 0
windows1251_result=$(printf '%s' "$result" | iconv -f UTF-8 -t CP1251)
LC_ALL=C grep -qF -- "$windows1251_result" "$bytes" ||
  fail "the terminal did not get the result in Windows-1251"
LC_ALL=C grep -qF -- "$result" "$bytes" && fail "the terminal got UTF-8"
echo "passed"
