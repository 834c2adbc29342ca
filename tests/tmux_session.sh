# A terminal that tmux keeps, for the tests that type at a program as a person would. Source it
# with the name of the test; the terminal is the tmux session "run" of a server of its own, which
# goes at the end of the test, and tmux works in UTF-8 whatever the caller's locale.
#   source tests/tmux_session.sh NAME
export LC_ALL=C.UTF-8
readonly tmux_server=duelcalc-$1-$$
tmux_() { tmux -u -L "$tmux_server" -f /dev/null "$@"; }
end_tmux() { tmux_ kill-server 2>/dev/null || true; }

# Puts a fresh terminal in the place of "run", made with new-session's arguments. The new one comes
# before the old one goes: the server ends with its last session, and a client that reaches it
# while it ends fails with "server exited unexpectedly".
renew_run() {
  tmux_ new-session -d -s next "$@"
  tmux_ kill-session -t run 2>/dev/null || true
  tmux_ rename-session -t next run
}

# What the terminal shows, its history included.
screen() { tmux_ capture-pane -p -J -S - -t run 2>/dev/null || true; }
on_screen() { screen | grep -qF -- "$1"; }

fail() {
  echo "FAILED: $*"
  echo "--- the screen:"
  screen
  exit 1
}
