#!/usr/bin/env bash
# A program in full screen on the other monitor of two leaves a pet "Always on top" where it is,
# above the others; the same program over the pet's own monitor puts it below. Xorg's dummy
# outputs, as tests/e2e/screens sets them up, give wine two monitors; Xorg needs root: elsewhere
# the test is skipped (77).
. "$(dirname "$0")/winelib.sh" "$1" "$2"
fullscreen_probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe fullscreen_probe.exe}
# Where the dummy server writes its log.
pet_temp=$win_temp
. "$(dirname "$0")/../../e2e/screens/screenlib.sh"
. "$(dirname "$0")/winfullscreenlib.sh"

start_xorg
# A tray to dock in, as on a desktop: wine's own stand-in would take the focus the probe leaves.
start_background trayer --edge bottom --align right --widthtype pixel --width 120 --height 24
wait_for 20 xdotool search --class trayer
fresh_prefix
start_pet
choose_always_on_top
wait_for 5 window_above
wait_for 5 stored_is True

# In front, so that under wine too the pet is told when another program takes the foreground.
wait_for 10 pet_active
cover_with_probe other
probe_covers 1280 0 2304 768 || fail "the probe covers $(cat "$win_temp/probe.out")"
window_above || fail "a program in full screen on the other monitor put the pet below it"
probe_command shrink
probe_command front
window_above || fail "the pet left the top as the program on the other monitor changed"
probe_command close
wait_for 20 process_gone "$probe_pid"

# The same program over the pet's monitor, once the pet is in front again (under wine the pet hears
# of another program in front only as it loses the foreground to it): the pet goes below it.
click_window 100 60
wait_for 10 pet_active
cover_with_probe
probe_covers 0 0 1280 1024 || fail "the probe covers $(cat "$win_temp/probe.out")"
wait_for 10 window_not_above
probe_command close
wait_for 20 process_gone "$probe_pid"
wait_for 10 window_above
stored_is True || fail "the stored value became $(stored_setting)"
echo "PASS: a program in full screen on the other monitor leaves the pet on top; on its own monitor it puts it below"
