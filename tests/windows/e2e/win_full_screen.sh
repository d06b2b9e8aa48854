#!/usr/bin/env bash
# A pet "Always on top" steps below a program in full screen on its monitor and is on top again
# when that program closes; the menu's choice and the stored value stay as they were throughout.
# fullscreen_probe.exe is the program: a borderless window over the pet's monitor, brought to the
# foreground from another process.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
fullscreen_probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe fullscreen_probe.exe}
. "$(dirname "$0")/winfullscreenlib.sh"
start_display wm tray
fresh_prefix

start_pet
choose_always_on_top
wait_for 5 window_above
wait_for 5 stored_is True

for round in 1 2; do
  # Under wine the pet hears of another program in front only as it loses the foreground to it: a
  # click on the stage puts it in front.
  click_window 100 60
  wait_for 10 pet_active
  cover_with_probe
  wait_for 10 window_not_above
  stored_is True || fail "round $round: the pet below a program in full screen stored $(stored_setting)"
  screenshot "$win_shots/win-full-screen-covered.png"
  probe_command close
  wait_for 20 process_gone "$probe_pid"
  wait_for 10 window_above
  stored_is True || fail "round $round: the pet back on top stored $(stored_setting)"
done
# The check mark stayed: choosing the item now takes the pet out of the top and stores False.
choose_always_on_top
wait_for 5 window_not_above
wait_for 5 stored_is False
echo "PASS: the pet steps below a program in full screen on its monitor and is on top again when it closes"
