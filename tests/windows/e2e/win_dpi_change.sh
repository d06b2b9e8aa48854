#!/usr/bin/env bash
# QUIBBLON.exe follows its monitor's DPI. Told that it has come onto a monitor of another DPI (the
# WM_DPICHANGED that pet_probe.exe sends as Windows does; wine 8 gives every monitor one DPI and
# sends none), the pet takes the whole-number scale of that DPI, the egg's exact size at it about
# the centre of the rectangle Windows suggests, and the within-reach rule. At each scale the egg
# is the egg of a pet started at that DPI (LogPixels) outside the stage, the stage is drawn whole
# at the scale (every pixel of it a square of the scale's size, Nibbet whole among them), clicks
# outside the egg reach the desktop (also where the egg of the other scale would lie), and FEED at
# its place at the scale shows the candy. A DPI that rounds to the same scale only moves the egg.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe PET_PROBE}
[ -f "$probe" ] || fail "the probe $probe is missing"
art=$win_build/art/pet
for picture in candy nibbet_left nibbet_right; do
  [ -f "$art/$picture.bmp" ] || fail "$art/$picture.bmp is missing (the Linux build writes it)"
done
start_display wm tray
fresh_prefix

# park_pointer: the pointer on the desktop, where no tip of the pet shows.
park_pointer() {
  xdotool mousemove 1 1
}

# shoot_window FILE: the pet window's rectangle (X, Y, W, H) as the screen shows it.
shoot_window() {
  import -silent -window root -crop "${W}x${H}+$X+$Y" +repage "$1"
}

# without_stage FILE OUT: the window's picture with its stage blacked out (the stage lives).
without_stage() {
  convert "$1" -fill black -draw "rectangle $((32 * win_scale)),$((51 * win_scale)) \
$((104 * win_scale - 1)),$((118 * win_scale - 1))" "$2"
}

# steady_shot FILE: two grabs in a row agree outside the stage (every control has drawn itself).
steady_shot() {
  shoot_window "$win_temp/grab1.png"
  shoot_window "$win_temp/grab2.png"
  without_stage "$win_temp/grab1.png" "$1"
  without_stage "$win_temp/grab2.png" "$win_temp/grab2-face.png"
  [ "$(compare -metric AE "$1" "$win_temp/grab2-face.png" null: 2>&1 || true)" = 0 ]
}

# The eggs to compare with: a pet started at each DPI, its window as it first shows.
for dots in 192 96; do
  set_dpi "$dots"
  start_pet
  W=$((140 * win_scale)) H=$((170 * win_scale))
  park_pointer
  wait_for 20 steady_shot "$win_temp/started-${win_scale}x.png"
  cp "$win_temp/grab1.png" "$win_shots/win_dpi_started_${win_scale}x.png"
  kill "$pet_pid"
  wait_for 20 process_gone "$pet_pid"
  wait_for 20 pet_window_gone
done
root_colour=$(pixel_at 1 1)

# probe_rect_is "LEFT TOP RIGHT BOTTOM": the pet window's rectangle as Windows programs read it.
probe_rect_is() {
  [ "$(wine "$probe" rect 2>/dev/null | tr -d '\r')" = "$1" ]
}

# x_window_is X Y W H: the X window lies there with that size.
x_window_is() {
  local info
  info=$(xwininfo -id "$pet_id")
  grep -q "Absolute upper-left X: *$1\$" <<<"$info" && grep -q "Absolute upper-left Y: *$2\$" <<<"$info" &&
    grep -q "Width: $3\$" <<<"$info" && grep -q "Height: $4\$" <<<"$info"
}

# egg_as_started: outside the stage, the window shows what the pet started at this scale showed.
egg_as_started() {
  steady_shot "$win_temp/now-face.png" &&
    [ "$(compare -metric AE "$win_temp/now-face.png" "$win_temp/started-${win_scale}x.png" \
      "$win_temp/diff.png" 2>&1 || true)" = 0 ]
}

# stage_whole: every pixel of the stage is a square of the scale's size (nothing drawn at another
# scale is left), and at the stage's own pixels Nibbet shows, walking either way: his picture but
# the three columns at each side, which a step beyond the stage's edge may take away.
stage_whole() {
  local stage=$win_temp/stage.png own=$win_temp/stage-own.png s=$win_scale
  convert "$win_temp/grab1.png" -crop "$((72 * s))x$((67 * s))+$((32 * s))+$((51 * s))" +repage "$stage"
  convert "$stage" -sample "$((100 / s))%" "$own"
  convert "$own" -sample "$((100 * s))%" "$win_temp/stage-again.png"
  [ "$(compare -metric AE "$stage" "$win_temp/stage-again.png" null: 2>&1 || true)" = 0 ] ||
    fail "$what: the stage is not drawn in whole squares of $s pixels"
  local sprite found
  for sprite in nibbet_left nibbet_right; do
    convert "$art/$sprite.bmp" -crop 30x52+3+0 +repage "$win_temp/sprite.png"
    found=$(compare -metric AE -subimage-search "$own" "$win_temp/sprite.png" null: 2>&1 || true)
    [ "${found%% *}" = 0 ] && return 0
  done
  fail "$what: Nibbet is not on the stage"
}

# passes_through DX DY: the device pixel (DX, DY) of the window shows the desktop and is not the
# pet's under the pointer.
passes_through() {
  local px=$((X + $1)) py=$((Y + $2))
  [ "$(pixel_at "$px" "$py")" = "$root_colour" ] || fail "$what: ($1, $2) does not show the desktop"
  xdotool mousemove "$px" "$py"
  eval "$(xdotool getmouselocation --shell | grep WINDOW)"
  [ "$WINDOW" != "$pet_id" ] || fail "$what: ($1, $2) belongs to the pet window"
}

# Device pixels outside the egg at each scale: its corners, and at 2x a point inside the 1x egg,
# at 1x points inside the 2x egg.
outside_points() {
  case $1 in
    2) echo "2,2 277,2 2,337 277,337 15,60" ;;
    1) echo "1,1 138,1 1,168 138,168 140,60 200,200" ;;
  esac
}

# candy_shown: the candy lies whole at its place on the stage, (4, 38), at the scale.
candy_shown() {
  local s=$win_scale
  import -silent -window root -crop "$((17 * s))x$((24 * s))+$((X + (32 + 4) * s))+$((Y + (51 + 38) * s))" +repage \
    "$win_temp/candy.png"
  convert "$art/candy.bmp" -sample "$((100 * s))%" "$win_temp/candy-expected.png"
  [ "$(compare -metric AE "$win_temp/candy.png" "$win_temp/candy-expected.png" null: 2>&1 || true)" = 0 ]
}

# feed: FEED clicked at its centre (48, 144) at the scale until the candy shows (a talking pet
# ignores it), three tries at most.
feed() {
  local try deadline
  for try in 1 2 3; do
    xdotool mousemove $((X + 48 * win_scale)) $((Y + 144 * win_scale)) click 1
    deadline=$((SECONDS + 4))
    until candy_shown; do
      [ "$SECONDS" -lt "$deadline" ] || continue 2
      sleep 0.05
    done
    shoot_window "$win_shots/win_dpi_feed_${win_scale}x.png"
    park_pointer
    return 0
  done
  fail "$what: FEED did not show the candy"
}

set_dpi 96
start_pet

# Asked for its size at a DPI before Windows suggests a rectangle (WM_GETDPISCALEDSIZE), the pet
# answers the egg's size at that DPI's whole-number scale. DPI | the size
while IFS='|' read -r dots size; do
  answer=$(wine "$probe" scaledsize "$dots" 2>/dev/null | tr -d '\r')
  [ "$answer" = "$size" ] || fail "asked for its size at $dots dots per inch, the pet answered \"$answer\", not $size"
done <<'CASES'
96|140 170
120|140 170
144|280 340
192|280 340
240|420 510
CASES
echo "ok: the pet answers its size at each DPI"
# what | DPI sent | the rectangle suggested | the scale | the window's rectangle then | feed
while IFS='|' read -r what dots suggested scale expected feed_too; do
  # shellcheck disable=SC2086 # the rectangle is four numbers
  wine "$probe" dpichanged "$dots" $suggested >/dev/null 2>&1 || fail "$what: the pet was not told of the DPI"
  win_scale=$scale
  wait_for 10 probe_rect_is "$expected"
  read -r left top right bottom <<<"$expected"
  X=$left Y=$top W=$((right - left)) H=$((bottom - top))
  wait_for 10 x_window_is "$X" "$Y" "$W" "$H"
  park_pointer
  wait_for 10 egg_as_started
  cp "$win_temp/grab1.png" "$win_shots/win_dpi_change_$(echo "$what" | tr -c "a-z0-9\n" -).png"
  stage_whole
  for point in $(outside_points "$scale"); do
    passes_through "${point%,*}" "${point#*,}"
  done
  [ "$(pixel_at $((X + 70 * scale)) $((Y + 25 * scale)))" != "$root_colour" ] || fail "$what: the body shows the desktop"
  if [ "$feed_too" = feed ]; then
    feed
  fi
  park_pointer
  echo "ok: $what"
done <<'CASES'
to 200 % at the place suggested|192|300 200 580 540|2|300 200 580 540|feed
to 150 %, the same scale: about the suggestion's centre|144|100 100 310 355|2|65 57 345 397|
back to 100 %|96|200 150 387 377|1|223 178 363 348|feed
to 125 %, the same scale: about the suggestion's centre|120|400 300 575 512|1|417 321 557 491|
to 200 % suggested mostly beyond the screen's right edge: back fully on it|192|900 100 1180 440|2|744 100 1024 440|
back to 100 % at the place suggested|96|300 200 440 370|1|300 200 440 370|
CASES
# Minimised, the pet keeps the rectangle it comes back to at the new scale: brought back from the
# tray, it is the egg at 2x at the place suggested.
what="minimised, to 200 %"
xdotool windowminimize --sync "$pet_id"
minimised() { wine "$probe" rect 2>/dev/null | grep -q '^-32000 -32000 '; }
wait_for 10 minimised
wine "$probe" dpichanged 192 300 200 580 540 >/dev/null 2>&1 || fail "$what: the pet was not told of the DPI"
win_scale=2 X=300 Y=200 W=280 H=340
click_tray_icon 1 2
wait_for 10 probe_rect_is "300 200 580 540"
wait_for 10 x_window_is "$X" "$Y" "$W" "$H"
park_pointer
wait_for 10 egg_as_started
stage_whole
echo "ok: $what"
echo "PASS: the pet follows its monitor's DPI: its size, shape, buttons and stage at each whole scale"
