#!/usr/bin/env bash
# The first picture of QUIBBLON.exe's egg that reaches the screen is the whole window: the egg,
# its five round buttons and the stage at once, never the egg with black holes where the buttons
# will be. first_picture_probe starts the pet and reads its X window from the moment it is mapped
# until the egg shows; started again and again (the first start in a fresh prefix, then warm
# ones), at 1x and at 2x. (Under wine a button repainted on its own may show for a few
# milliseconds before the egg; what showed first is logged.)
. "$(dirname "$0")/winelib.sh" "$1" "$2"
probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe FIRST_PICTURE_PROBE [STARTS]}
starts=${4:-6}
[ -x "$probe" ] || fail "the probe $probe is missing"

start_display wm tray
fresh_prefix

for dpi in 96 192; do
  set_dpi "$dpi"
  for start in $(seq 1 "$starts"); do
    read -r pid egg buttons stage first_egg first_buttons first_stage < <(cd "$win_cwd" && "$probe" "$win_scale" wine "$win_exe")
    [ "$egg" != timeout ] || fail "nothing of the pet showed at ${win_scale}x"
    kill "$pid" 2>/dev/null || true
    wait_for 20 process_gone "$pid"
    wait_for 20 pet_window_gone
    echo "${win_scale}x, start $start: the egg's first picture held $egg of 2 points of the egg, $buttons of 5 buttons, the stage $stage (the first picture: $first_egg, $first_buttons, $first_stage)"
    [ "$egg" = 2 ] && [ "$buttons" = 5 ] && [ "$stage" = 1 ] ||
      fail "the egg's first picture at ${win_scale}x was not the whole window ($egg of the egg's 2 points, $buttons of 5 buttons, stage $stage)"
  done
done
echo "PASS: every first picture of the egg held its five buttons and the stage, $starts starts at 1x and at 2x"
