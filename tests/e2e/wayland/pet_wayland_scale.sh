#!/usr/bin/env bash
# The pet natively on Wayland with two outputs of different scales (weston's screen0 at 1x on the
# left, screen1 at 2x on the right): shown on the 2x output, dragged wholly onto the 1x one and
# back, the egg is whole at each output's scale (the stage at its size there, all of it on that
# output, the window's corners showing the desktop and the top of the egg not), and FEED feeds
# him on the 2x output.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/westonlib.sh"
trap 'pet_cleanup; rm -rf "${weston_dir:-}"' EXIT

start_weston two-outputs
start_background bash -c 'cd "$1" && shift && exec "$@" 2> "$0"' "$pet_temp/stderr" "$pet_temp/cwd" \
  env QT_QPA_PLATFORM=wayland "$pet_program"
pet_pid=$last_pid

# stage_box OUTPUT: prints "WIDTH HEIGHT LEFT TOP" of the stage's colour on that output (0 or 1),
# in the Xvfb's pixels.
stage_box() {
  local left=$((1024 * $1)) box
  import -window root -crop "1024x768+$left+0" +repage "$pet_temp/output.png"
  box=$(convert "$pet_temp/output.png" -fill black +opaque "rgb($stage_colour)" -trim -format '%w %h %X %Y' info: 2>/dev/null) || return 1
  set -- $box
  [ "$1" -gt 1 ] || return 1
  echo "$1 $2 $((left + ${3#+})) ${4#+}"
}

# whole_on OUTPUT SCALE: all of the stage shows on that output, at that scale, and none on the
# other. Sets X, Y (the window's top left in the Xvfb's pixels) and S.
whole_on() {
  local box width height left top
  box=$(stage_box "$1") || return 1
  read -r width height left top <<< "$box"
  [ "$width" = $((72 * $2)) ] && [ "$height" = $((67 * $2)) ] || return 1
  ! stage_box $((1 - $1)) >/dev/null || return 1
  S=$2 X=$((left - 32 * $2)) Y=$((top - 51 * $2))
}

# egg_whole: the window's corners show the desktop, the top of the egg does not.
egg_whole() {
  local corner pixel
  for corner in "1 1" "138 1" "1 168" "138 168"; do
    set -- $corner
    pixel=$(pixel_at $((X + $1 * S)) $((Y + $2 * S)))
    near_desktop "$pixel" || return 1
  done
  ! near_desktop "$(pixel_at $((X + 70 * S)) $((Y + 3 * S)))"
}

# drag PX PY TX TY: presses at PX, PY, edges on until the compositor has taken the move, moves to
# TX, TY in ten steps and lets go once the window has stopped. The Xvfb hands all of a drag to
# the output window it began in: a drag from one output to the other takes two, as the window
# comes to lie across both.
stage_now() { stage_box 0 || stage_box 1; }
drag() {
  local before step
  before=$(stage_now)
  xdotool mousemove "$1" "$2" mousedown 1
  taken() { xdotool mousemove_relative -- 1 0 && [ "$(stage_now)" != "$before" ]; }
  wait_for 10 taken
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
  done
  at_rest() { local was; was=$(stage_now) && [ "$(stage_now)" = "$was" ]; }
  wait_for 10 at_rest
  xdotool mouseup 1
}

away() { xdotool mousemove 5 700; }

wait_for 30 whole_on 1 2
away
wait_for 10 egg_whole
screenshot "$pet_shots/pet-wayland-scale-2x-started.png"
echo "ok: shown on the 2x output, whole at 2x"

# To the 1x output: the body to the 2x output's left edge, then the part over the 1x output on
# to its middle, high enough to fit the 2x output on the way back.
home_pointer
drag $((X + 70 * S)) $((Y + 25 * S)) 1026 $((Y + 25 * S))
read -r _ _ left top <<< "$(stage_box 0)"
drag $((left - 32 + 40)) $((top - 51 + 25)) 500 125
wait_for 10 whole_on 0 1
away
wait_for 10 egg_whole
screenshot "$pet_shots/pet-wayland-scale-1x-dragged.png"
echo "ok: dragged onto the 1x output, whole at 1x"

# And back: the body to the 1x output's right edge, then the part over the 2x output on.
drag $((X + 70)) $((Y + 25)) 1022 $((Y + 25))
# The body above the stage, just right of the outputs' border: 26 pixels of the window above it.
read -r _ _ left top <<< "$(stage_box 1)"
drag $((left + 20)) $((top - 52)) $((left + 420)) $((top - 52))
wait_for 10 whole_on 1 2
away
wait_for 10 egg_whole
screenshot "$pet_shots/pet-wayland-scale-2x-dragged.png"
echo "ok: dragged back onto the 2x output, whole at 2x"

# candy_shown: ink where the candy lies (stage 5..20, 40..60).
candy_shown() {
  local ink
  ink=$(import -silent -window root -crop "$((15 * S))x$((20 * S))+$((X + 37 * S))+$((Y + 91 * S))" -depth 8 txt:- |
    grep -v '^#' | grep -vc "($stage_colour)\|(106,106,98," || true)
  [ "$ink" -gt $((20 * S * S)) ]
}
feed_until_eating() { xdotool mousemove $((X + 48 * S)) $((Y + 144 * S)) click 1 && candy_shown; }
wait_for 20 feed_until_eating
screenshot "$pet_shots/pet-wayland-scale-2x-feed.png"
echo "ok: FEED feeds him on the 2x output"
