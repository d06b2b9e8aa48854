#!/usr/bin/env bash
# The README's and the metadata's pictures of both programs, taken from the real programs under
# Xvfb: Nibbet about to eat the sweet that FEED gave him, the egg cut out of a see-through
# background at twice its size, and the game in the middle of a round, a target showing and some
# points scored. The committed pictures must have the size of the fresh ones.
# Usage: readme_pictures.sh BUILD_DIR. The pictures go to BUILD_DIR/e2e/readme/;
# scripts/readme-pictures copies them over the committed ones.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"

source_root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$pet_build/e2e/readme
mkdir -p "$out"
rm -f "$out/quibblon.png" "$out/bonkadoo.png"
work=$pet_temp/readme
mkdir -p "$work"

# A colour that no picture of either program holds, so that every pixel of it beside the egg is
# the desktop showing through the window's cut.
desktop_colour=255,0,255

# write_png FROM TO ARGS...: ARGS applied to FROM, written as a PNG without the text chunks that
# would change it from run to run, at the strongest compression.
write_png() {
  local from=$1 to=$2
  shift 2
  convert "$from" "$@" -strip -define png:compression-level=9 -define png:compression-filter=5 \
    -define png:compression-strategy=0 -define png:exclude-chunks=date,time "$to"
}

# file_pixel FILE X Y: the pixel of FILE at (X, Y) as "r,g,b".
file_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# file_ink_in FILE LEFT TOP WIDTH HEIGHT: how many pixels of that part of the stage in FILE, a
# grab of the window, are not the stage colour.
file_ink_in() {
  convert "$1" -crop "$4x$5+$((32 + $2))+$((51 + $3))" -depth 8 txt:- |
    grep -v '^#' | grep -vc "($stage_colour)\|(106,106,98," || true
}

# The candy's place (as in pet_feed.sh) and the pet's, left of the stage's middle while he eats.
candy_in() { [ "$(file_ink_in "$1" 5 40 15 20)" -gt 20 ]; }
nibbet_in() { [ "$(file_ink_in "$1" 22 10 30 50)" -gt 200 ]; }

# grab_fed_pet: the window as it is on screen, once it shows the candy beside the pet.
grab_fed_pet() {
  import -silent -window root -crop "140x170+$X+$Y" +repage "$work/pet.png"
  candy_in "$work/pet.png" && nibbet_in "$work/pet.png"
}

# shows_button FILE LEFT TOP BITMAP MARGIN: FILE shows the button's released picture at (LEFT, TOP),
# MARGIN pixels in from each side (the round button leaves the face showing at its corners).
shows_button() {
  local width height inner
  width=$(identify -format %w "$4")
  height=$(identify -format %h "$4")
  inner="$((width - 2 * $5))x$((height - 2 * $5))"
  convert "$1" -crop "$inner+$(($2 + $5))+$(($3 + $5))" +repage "$work/button.png"
  convert "$4" -crop "$inner+$5+$5" +repage "$work/bitmap.png"
  [ "$(compare -metric AE "$work/button.png" "$work/bitmap.png" null: 2>&1)" = 0 ]
}

take_pet_picture() {
  xsetroot -solid "rgb:ff/00/ff"
  start_pet
  click_window 48 144
  # Away from the window, so that no button shows the pointer over it.
  xdotool mousemove 0 0
  wait_for 5 grab_fed_pet
  local pet=$work/pet.png art=$pet_build/art/pet
  [ "$(file_pixel "$pet" 100 60)" = "$stage_colour" ] || fail "the stage is not painted"
  for corner in "0 0" "139 0" "0 169" "139 169"; do
    set -- $corner
    [ "$(file_pixel "$pet" "$1" "$2")" = "$desktop_colour" ] || fail "corner ($1, $2) is not the desktop"
  done
  for place in "40 136" "62 142" "84 137"; do
    set -- $place
    shows_button "$pet" "$1" "$2" "$art/button_up.bmp" 2 || fail "no care button at ($1, $2)"
  done
  for place in "18 65" "114 65"; do
    set -- $place
    shows_button "$pet" "$1" "$2" "$art/small_up.bmp" 1 || fail "no small button at ($1, $2)"
  done
  # Doubled pixel for pixel, so that the pixel art stays crisp, on a see-through 16:9 canvas as
  # software centres like it, wider than their least 400 x 300.
  write_png "$pet" "$out/quibblon.png" -transparent "rgb($desktop_colour)" -sample 200% \
    -background none -gravity center -extent 640x360
  kill "$pet_pid"
  wait_for 10 process_gone "$pet_pid"
  echo "ok: the pet's picture shows him about to eat the sweet"
}

# The game's places in the client area: the board with every target's place, and SCORE's value.
board="480x200+0+100"
score_value="81x33+408+336"
shot=$work/game.png
idle=$work/idle.png

take_shot() { import -silent -window "$wid" "$shot"; }
region() { convert "$shot" -crop "$1" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
painted() { take_shot && [ "$(identify -format %k "$shot")" -gt 8 ]; }
region_changed() { take_shot && [ "$(region "$1")" != "$2" ]; }

# visible_target: prints the middle of the one target on the board, where it differs from the
# idle board; fails unless what differs is no larger than one target.
visible_target() {
  take_shot
  local box width height left top
  box=$(convert "$idle" "$shot" -crop "$board" +repage -compose difference -composite \
    -threshold 0 -format %@ info: 2>/dev/null)
  IFS='x+' read -r width height left top <<<"$box"
  [ "$width" -gt 0 ] && [ "$width" -le 32 ] && [ "$height" -gt 0 ] && [ "$height" -le 32 ] &&
    echo "$((left + width / 2)) $((100 + top + height / 2))"
}

hit_visible_target() {
  local x y score
  wait_for 5 visible_target
  read -r x y <<<"$(visible_target)"
  score=$(region "$score_value")
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  wait_for 5 region_changed "$score_value" "$score"
}

take_game_picture() {
  start_background "$pet_build/game/Bonkadoo"
  local game_pid=$last_pid
  wait_for 20 window_id '^Bonkadoo$'
  wid=$(window_id '^Bonkadoo$')
  wait_for 10 painted
  cp "$shot" "$idle"
  local idle_score
  idle_score=$(region "$score_value")
  xdotool mousemove --window "$wid" 96 348 click 1
  # A few hits, for a score of some size while plenty of time is left.
  hit_visible_target
  hit_visible_target
  hit_visible_target
  # Off the window, so that nothing shows the pointer over it.
  xdotool mousemove 1023 767
  wait_for 5 visible_target
  [ "$(region "$score_value")" != "$idle_score" ] || fail "the score is still 0"
  write_png "$shot" "$out/bonkadoo.png"
  kill "$game_pid"
  wait_for 10 process_gone "$game_pid"
  echo "ok: the game's picture shows a target and a score"
}

# same_size COMMITTED FRESH: the committed picture has the fresh one's size.
same_size() {
  local committed fresh
  committed=$(identify -format %wx%h "$1")
  fresh=$(identify -format %wx%h "$2")
  [ "$committed" = "$fresh" ] || fail "$1 is $committed, the fresh picture $fresh: run scripts/readme-pictures"
}

start_display wm
take_pet_picture
take_game_picture
same_size "$source_root/pet/package/screenshots/quibblon.png" "$out/quibblon.png"
same_size "$source_root/game/package/screenshots/bonkadoo.png" "$out/bonkadoo.png"
echo "ok: the committed pictures have the fresh ones' sizes"
