#!/usr/bin/env bash
# The real game under Xvfb, played with xdotool: Space on the focused unseen button adds to the
# score, Start Game resets it and shows a target, a click on the target scores, TIME LEFT counts
# down, and closing the window mid-round ends the program.
# Usage: bonkadoo.sh BUILD_DIR. The last screenshot goes to BUILD_DIR/e2e/bonkadoo.png.
. "$(dirname "$0")/../lib.sh"

build=${1:?usage: bonkadoo.sh BUILD_DIR}
out=$build/e2e
mkdir -p "$out"
work=$(mktemp -d)
shot=$work/shot.png

# Places in the client area (pixels): the sixteen targets, TIME LEFT's and SCORE's values.
targets=(24,104 104,120 136,192 208,184 32,256 272,112 312,184 40,176
         184,112 360,104 432,112 320,256 128,264 400,176 216,256 408,248)
time_value="41x41+352+336"
score_value="81x33+408+336"

take_shot() {
  import -window "$wid" "$shot"
}

# region GEOMETRY: a fingerprint of that part of the last shot.
region() {
  convert "$shot" -crop "$1" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

target_region() {
  local place=${targets[$1 - 1]}
  region "32x32+${place%,*}+${place#*,}"
}

painted() {
  take_shot
  [ "$(identify -format %k "$shot")" -gt 8 ]
}

declare -a idle_targets
remember_idle_targets() {
  local target
  for target in $(seq 1 16); do
    idle_targets[target]=$(target_region "$target")
  done
}

# visible_target: prints the number of the one target that differs from the idle board.
visible_target() {
  take_shot
  local target found=()
  for target in $(seq 1 16); do
    if [ "$(target_region "$target")" != "${idle_targets[target]}" ]; then
      found+=("$target")
    fi
  done
  [ "${#found[@]}" -eq 1 ] && echo "${found[0]}"
}

region_changed() {
  take_shot
  [ "$(region "$1")" != "$2" ]
}

start_display wm
start_background "$build/game/Bonkadoo"
game_pid=$last_pid
wait_for 20 window_id '^Bonkadoo$'
wid=$(window_id '^Bonkadoo$')
wait_for 10 painted
remember_idle_targets
idle_score=$(region "$score_value")

# The unseen +5 button holds the focus when the window opens.
xdotool key space
wait_for 5 region_changed "$score_value" "$idle_score"
echo "Space on the focused unseen button changed the score"

xdotool mousemove --window "$wid" 96 348 click 1
wait_for 10 visible_target
target=$(visible_target)
echo "target $target shows"
take_shot
time_at_start=$(region "$time_value")
[ "$(region "$score_value")" = "$idle_score" ] || fail "Start Game did not set the score to 0"

place=${targets[target - 1]}
xdotool mousemove --window "$wid" $((${place%,*} + 16)) $((${place#*,} + 16)) click 1
wait_for 5 region_changed "$score_value" "$idle_score"
echo "the score changed"
wait_for 5 region_changed "$time_value" "$time_at_start"
echo "TIME LEFT counts down"
take_shot
cp "$shot" "$out/bonkadoo.png"

xdotool windowactivate --sync "$wid" key --clearmodifiers alt+F4
wait_for 5 eval "! kill -0 $game_pid"
echo "closing the window mid-round ended the program"
rm -rf "$work"
