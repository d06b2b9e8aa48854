#!/usr/bin/env bash
# Bonkadoo.exe on a real X server whose outputs change under it (Xorg with the dummy driver, two
# outputs): told of the change as Windows tells it, the game's window, title bar and all, comes
# fully onto the nearest output when the one it is on goes away or shrinks under it; a window fully
# on an output that stays is not moved. Xorg needs root: elsewhere the test is skipped (77).
. "$(dirname "$0")/winelib.sh" "$1" "$2"
screens_probe=${3:?usage: $0 BUILD_DIR Bonkadoo.exe screens_probe.exe}
# Where the dummy server writes its log.
pet_temp=$win_temp
. "$(dirname "$0")/../../e2e/screens/screenlib.sh"
. "$(dirname "$0")/winscreenslib.sh"

# game_window: prints the id of the game's X window, its client area.
game_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Bonkadoo$' 2>/dev/null); do
    if xwininfo -id "$id" | grep -q 'Width: 491$'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

start_xorg
fresh_prefix
start_background bash -c 'cd "$1" && exec wine "$2"' game "$win_cwd" "$win_exe"
wait_for 60 game_window
game_id=$(game_window)
wait_for 10 has_frame_extents

# what | the client area put at | the change (xrandr's arguments) | the output's rectangle it must lie
# fully on, or "stays"
while IFS='|' read -r what place change output; do
  outputs_side_by_side DUMMY0
  tell_of_display_change
  read -r px py <<<"$place"
  xdotool windowmove "$game_id" "$px" "$py"
  wait_for 10 game_at "$px" "$py"
  # shellcheck disable=SC2086 # the change is a list of arguments
  xrandr $change
  tell_of_display_change
  if [ "$output" = stays ]; then
    # The window has handled the message once a message sent after it comes back.
    wine "$screens_probe" displaychange >/dev/null 2>&1
    game_at "$px" "$py" || fail "$what: the game moved to $X, $Y"
  else
    # shellcheck disable=SC2086 # the rectangle is four numbers
    wait_for 20 game_fully_on $output
  fi
  screenshot "$win_shots/win-screens-game-$(echo "$what" | tr -c "a-z0-9\n" -).png"
  echo "ok: $what"
done <<'CASES'
the right output switched off under the game|1500 200|--output DUMMY1 --off|0 0 1280 1024
the game mostly on the right output when it goes|1100 200|--output DUMMY1 --off|0 0 1280 1024
the left output resized smaller under the game|700 650|--output DUMMY0 --mode 800x600|0 0 800 600
a game fully on the output that stays on|200 200|--output DUMMY1 --off|stays
CASES
echo "PASS: the game's window comes back fully onto an output that stays, and one fully visible stays put"
