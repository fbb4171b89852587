#!/usr/bin/env bash
# Plays the real program in a real window with the mouse and the keyboard. Needs an X display of 1280 x 720.
set -euo pipefail
program=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 LANG=C.UTF-8
export LSAN_OPTIONS=suppressions=$(dirname "$0")/display-leaks.supp:print_suppressions=0
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# The OpenGL driver keeps blocks to the end in its own globals, which look leaked once it is unloaded. Under
# AddressSanitizer, loading it ahead of the game keeps it loaded until the leak report.
preload=
asan=$(ldd "$program" | awk '/libasan/ { print $3 }')
[[ -z $asan ]] || preload=$asan:/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so

fail() {
  echo "$1" >&2
  cat "$work/log" >&2
  exit 1
}

# wait_for WHAT COMMAND...: repeats the command until it succeeds.
wait_for() {
  local deadline=$((SECONDS + 120))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.3
  done
}

# In canvas units, as the layouts give them.
click() { xdotool mousemove --window "$window" $((640 + $1)) $((360 - $2)) click 1; }
entered() { grep -q "entered $1" "$work/log"; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

launch() {
  : >"$work/log"
  LD_PRELOAD=$preload "$program" --data "$work/data" --verbose >"$work/log" 2>&1 &
  game=$!
  wait_for "the title" entered Title
  window=$(xdotool search --name "Tenfold Road")
  xdotool windowfocus --sync "$window"
}

expect_clean_exit() {
  wait_for "the game to end" has_ended
  wait "$game" || fail "the game ended with status $?"
  game=
  ! grep -qi error "$work/log" || fail "the game logged an error"
}

# expect_refusal WORDS COMMAND...
expect_refusal() {
  local said
  if said=$(timeout 60 "${@:2}" 2>&1); then fail "not refused: ${*:2}"; fi
  [[ $(grep -c '^tenfold: ' <<<"$said") == 1 && $said == *"$1"* ]] || fail "expected one line about '$1', got: $said"
}

sign_in_as_guest() { click 0 48 && grep -qs UUID "$work/data/preferences.json"; }
choose_channel() { click 0 -180 && sleep 0.5 && click 112 -120 && entered Prologue; }
skip_prologue() { entered Stage || { click 550 315 && sleep 0.5 && click 112 -120 && false; }; }
# What the game's own server has stored.
stored() { sqlite3 -readonly "$work/data/server/accounts.sqlite" "$1" 2>/dev/null; }
fairy_at_work() { [[ $(stored "SELECT count(*) FROM T_Player WHERE FairyWorkTime > 0") == 1 ]]; }
begin() { entered OfflineReward || { click 0 -325 && false; }; }
confirm_quitting() { has_ended || { click 112 -100 2>/dev/null; false; }; }

launch
wait_for "the sign-in" sign_in_as_guest
wait_for "the choice of channel" choose_channel
wait_for "the first stage" skip_prologue
wait_for "the fairy to set to work" fairy_at_work
expect_refusal "$work/data" "$program" --data "$work/data"
kill -TERM "$game"
expect_clean_exit

# Only an account that was kept has a fairy who worked in the meantime.
launch
wait_for "the welcome back" begin
kill -TERM "$game"
expect_clean_exit

launch
xdotool key Escape
wait_for "the quit prompt" confirm_quitting
expect_clean_exit

"$program" --help | grep -- --server >/dev/null || fail "--help does not name --server"
echo '{}' >"$work/empty.json"
expect_refusal serverKey "$program" --data "$work/data" --settings "$work/empty.json"
expect_refusal display env -u DISPLAY "$program" --data "$work/data"
