#!/usr/bin/env bash
# The game's window, title bar and all, comes fully onto the nearest output when the one it is on
# goes away or shrinks under it.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/screenlib.sh"

game_program=$pet_build/game/Bonkadoo

start_xorg
start_background "$game_program"
wait_for 20 xdotool search --onlyvisible --name '^Bonkadoo$'
game_id=$(xdotool search --onlyvisible --name '^Bonkadoo$' | head -n 1)
wait_for 10 has_frame_extents

# what | the window put at | the change (xrandr's arguments) | the output's rectangle it must lie on
while IFS='|' read -r what place change output; do
  outputs_side_by_side DUMMY0
  read -r px py <<<"$place"
  xdotool windowmove "$game_id" "$px" "$py"
  wait_for 10 game_at "$px" "$py"
  # shellcheck disable=SC2086 # the change is a list of arguments
  xrandr $change
  # shellcheck disable=SC2086 # the rectangle is four numbers
  wait_for 10 game_fully_on $output
  screenshot "$pet_shots/screens-game-$(echo "$what" | tr -c "a-z0-9\n" -).png"
  echo "ok: $what"
done <<'CASES'
the right output switched off under the game|1500 200|--output DUMMY1 --off|0 0 1280 1024
the game mostly on the right output when it goes|1100 200|--output DUMMY1 --off|0 0 1280 1024
the left output resized smaller under the game|700 650|--output DUMMY0 --mode 800x600|0 0 800 600
CASES
