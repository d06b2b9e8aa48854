#!/usr/bin/env bash
# End Game ends a round at once: TIME LEFT is back to its idle "0" and no target shows. SIGTERM,
# SIGHUP and SIGINT each end the game cleanly, with status 0, in the middle of a round.
# Usage: bonkadoo_ending.sh BUILD_DIR
. "$(dirname "$0")/../lib.sh"

build=${1:?usage: bonkadoo_ending.sh BUILD_DIR}
work=$(mktemp -d)
shot=$work/shot.png
time_value="41x41+352+336"
board="440x210+0+90"    # every target's place, none of the labels or buttons

take_shot() { import -window "$wid" "$shot"; }
region() { convert "$shot" -crop "$1" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
painted() { take_shot && [ "$(identify -format %k "$shot")" -gt 8 ]; }
region_is() { take_shot && [ "$(region "$1")" = "$2" ]; }
region_is_not() { take_shot && [ "$(region "$1")" != "$2" ]; }

start_game() {
  start_background "$build/game/Bonkadoo"
  game_pid=$last_pid
  wait_for 20 window_id '^Bonkadoo$'
  wid=$(window_id '^Bonkadoo$')
  wait_for 10 painted
  idle_time=$(region "$time_value")
  idle_board=$(region "$board")
}

start_round() {
  xdotool mousemove --window "$wid" 96 348 click 1
  wait_for 10 region_is_not "$board" "$idle_board"
  wait_for 10 region_is_not "$time_value" "$idle_time"
}

start_display wm
start_game
start_round
xdotool mousemove --window "$wid" 244 348 click 1
wait_for 5 region_is "$time_value" "$idle_time"
wait_for 5 region_is "$board" "$idle_board"
echo "ok: End Game ends the round"
kill -s TERM "$game_pid"
wait "$game_pid" || fail "SIGTERM at rest ended the game with status $?"

for signal in TERM HUP INT; do
  start_game
  start_round
  kill -s "$signal" "$game_pid"
  status=0
  wait "$game_pid" || status=$?
  [ "$status" = 0 ] || fail "SIG$signal ended the game mid-round with status $status"
  echo "ok: SIG$signal ends the game mid-round with status 0"
done
rm -rf "$work"
