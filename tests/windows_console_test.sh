#!/usr/bin/env bash
# The Windows program on a console: wine in a terminal that tmux keeps, the answers typed in.
#   windows_console_test.sh <wine-run> <duelcalc.exe> <answers>
#
# - A console of the program's own (wine gives it one when started alone, as Explorer does): the
#   Cyrillic texts are readable, and after the result the window waits for a key before it closes.
# - The same, with the dialogue going to a file: the program waits for nothing, and the file does
#   not get the closing prompt.
# - The console of a command prompt, set to code page 866: the dialogue is readable all the same,
#   the program waits for nothing, and the prompt has its code page back afterwards, also when
#   the run is broken off with Ctrl+C.
set -euo pipefail
wine_run=$(realpath "$1")
program=$(realpath "$2")
answers=$(realpath "$3")

# The terminal, tmux and wine's console all in UTF-8, whatever the caller's locale.
source "$(dirname "$0")/tmux_session.sh" console-test
captured=$(mktemp)
trap 'end_tmux; rm -f "$captured"' EXIT

# Waits for a text on the screen, a minute at most; with a key, presses it every second meanwhile.
await() {
  local text=$1 key=${2:-}
  for ((tenth = 0; tenth < 600; tenth++)); do
    on_screen "$text" && return 0
    if [[ -n $key ]] && ((tenth % 10 == 0)); then tmux_ send-keys -t run "$key"; fi
    sleep 0.1
  done
  fail "never on the screen: $text"
}

# Runs a shell command in a fresh terminal; the pane stays for reading once it is done.
start() {
  renew_run -x 120 -y 50 -c "$(dirname "$program")" \
    "$1; echo \"EXIT=\$?\"; exec sleep 600"
}

type_answers() {
  await "СИЛА:"
  while IFS= read -r line || [[ -n $line ]]; do
    tmux_ send-keys -t run -l "${line%$'\r'}"
    tmux_ send-keys -t run Enter
  done <"$answers"
}

readonly result="ВЕРОЯТНОСТЬ ПОБЕДЫ: 52%."
readonly closing="НАЖМИТЕ ЛЮБУЮ КЛАВИШУ, ЧТОБЫ ЗАКРЫТЬ ОКНО."

echo "a console window of its own"
start "'$wine_run' '$program'"
type_answers
await "$closing"
on_screen "$result" || fail "no result before the closing prompt"
on_screen "EXIT=" && fail "the program ended without waiting for a key"
await "EXIT=0" Enter

echo "a console window of its own, the dialogue captured in a file"
# As a launcher that opens a console and reads the output through a pipe: no one would see a
# prompt there, or press the key it asks for.
start "'$wine_run' '$program' <'$answers' >'$captured'"
await "EXIT=0"
iconv -f CP1251 -t UTF-8 "$captured" | grep -qF "$result" || fail "no result in the file"
iconv -f CP1251 -t UTF-8 "$captured" | grep -qF "$closing" && fail "the file got the closing prompt"

echo "the console of a command prompt"
# chcp runs again only when the program ends with status 0.
start "'$wine_run' cmd /c 'chcp 866 > NUL & $(basename "$program") && chcp'"
type_answers
await "EXIT=0"
on_screen "$result" || fail "the result is not readable on a console in code page 866"
on_screen "$closing" && fail "a program started from a command prompt asked for a key"
[[ $(screen | grep -F "EXIT=" -B1 | head -1) =~ (^|[^0-9])866$ ]] ||
  fail "the command prompt did not get its code page 866 back"

echo "the console of a command prompt, the dialogue in UTF-8"
start "'$wine_run' cmd /c 'chcp 866 > NUL & $(basename "$program") --encoding=utf-8 && chcp'"
type_answers
await "EXIT=0"
on_screen "$result" || fail "the UTF-8 result is not readable on the console"
[[ $(screen | grep -F "EXIT=" -B1 | head -1) =~ (^|[^0-9])866$ ]] ||
  fail "the command prompt did not get its code page 866 back after a run in UTF-8"

echo "the console of a command prompt, the run broken off with Ctrl+C"
# Ctrl+C typed into wine's console ends the command prompt along with the program, and the
# console with them. Wine turns a SIGINT into the same console control event for the one process
# it is sent to: so the program alone is broken off, and the prompt goes on to chcp.
start "'$wine_run' cmd /c 'chcp 866 > NUL & $(basename "$program") & chcp'"
await "СИЛА:"
pid=$(ps -o pid=,args= -s "$(tmux_ display -p -t run '#{pane_pid}')" |
  awk -v name="$(basename "$program")" '$2 == name { print $1 }')
[[ -n $pid ]] || fail "the program is not running"
kill -INT "$pid"
await "EXIT="
on_screen "$result" && fail "the run was not broken off"
[[ $(screen | grep -F "EXIT=" -B1 | head -1) =~ (^|[^0-9])866$ ]] ||
  fail "the command prompt did not get its code page 866 back after Ctrl+C"
echo "passed"
