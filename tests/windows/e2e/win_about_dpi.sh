#!/usr/bin/env bash
# The about box follows its monitor's DPI as the pet does. Opened at 96 dots per inch with its
# hidden extra shown (YES, the picture and the joke), then told that it has come onto a monitor of
# another DPI (the WM_DPICHANGED that pet_probe.exe sends as Windows does, with a rectangle of the
# size the box answered when asked, WM_GETDPISCALEDSIZE; wine 8 sends neither), it takes that DPI's
# whole-number scale: its inside is then the size of, and shows the same pixels as, the box of a pet
# started at that DPI (LogPixels), at the rectangle's place, the extra still shown. A DPI of the
# same scale only moves it. The focus stays where it was, and OK still closes the box.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
. "$(dirname "$0")/winaboutlib.sh"
probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe PET_PROBE}
[ -f "$probe" ] || fail "the probe $probe is missing"
start_display wm tray
fresh_prefix

# park_pointer: the pointer on the desktop, where no tip of the box shows.
park_pointer() {
  xdotool mousemove 1 1
}

# show_extra: the patch on the icon clicked twice at the box's scale: YES, then the picture and joke.
show_extra() {
  click_box $((31 * win_scale)) $((35 * win_scale))
  wait_for 5 shows "About QUIBBLON" YES
  click_box $((31 * win_scale)) $((35 * win_scale))
  wait_for 5 shows "About QUIBBLON" "ONE TURPENTINE FOR THE MAN COMING RIGHT UP!"
}

# steady_box FILE: two grabs of the box's inside in a row agree (every control has drawn itself).
steady_box() {
  box_geometry
  import -silent -window root -crop "${BOX_W}x${BOX_H}+$BOX_X+$BOX_Y" +repage "$1"
  import -silent -window root -crop "${BOX_W}x${BOX_H}+$BOX_X+$BOX_Y" +repage "$win_temp/grab2.png"
  [ "$(compare -metric AE "$1" "$win_temp/grab2.png" null: 2>&1 || true)" = 0 ]
}

# The box of a pet started at 192 dots per inch, its extra shown, to compare with.
set_dpi 192
start_pet
open_about
show_extra
park_pointer
wait_for 20 steady_box "$win_temp/opened-2x.png"
cp "$win_temp/opened-2x.png" "$win_shots/win_about_dpi_opened_2x.png"
opened_size_2=$BOX_W
opened_size_2+=" $BOX_H"
kill "$pet_pid"
wait_for 20 process_gone "$pet_pid"
wait_for 20 pet_window_gone

# The box of a pet started at 96, the one that then goes from monitor to monitor.
set_dpi 96
start_pet
open_about
show_extra
park_pointer
wait_for 20 steady_box "$win_temp/opened-1x.png"
cp "$win_temp/opened-1x.png" "$win_shots/win_about_dpi_opened_1x.png"
opened_size_1="$BOX_W $BOX_H"
[ "$opened_size_1" = "382 237" ] || fail "the box opened at 96 dots per inch is $opened_size_1 inside, not 382 237"
[ "$opened_size_2" = "764 474" ] || fail "the box opened at 192 dots per inch is $opened_size_2 inside, not 764 474"

# probe_place_is LEFT TOP: the box's rectangle, as Windows programs read it, starts there.
probe_place_is() {
  local rect
  rect=$(wine "$probe" about rect 2>/dev/null | tr -d '\r')
  [ "${rect% * *}" = "$1 $2" ]
}

# inside_is W H: the box's inside has that size on the screen.
inside_is() {
  box_geometry
  [ "$BOX_W $BOX_H" = "$1 $2" ]
}

# as_opened SCALE: the box's inside shows what the box opened at that scale showed.
as_opened() {
  steady_box "$win_temp/now.png" &&
    [ "$(compare -metric AE "$win_temp/now.png" "$win_temp/opened-$1x.png" "$win_temp/diff.png" 2>&1 || true)" = 0 ]
}

# At a failure, the last grab and its difference from the box it was compared with are kept.
e2e_on_failure() {
  cp "$win_temp/now.png" "$win_shots/win_about_dpi_failed.png" 2>/dev/null || true
  cp "$win_temp/diff.png" "$win_shots/win_about_dpi_failed_diff.png" 2>/dev/null || true
  echo "kept: $win_shots/win_about_dpi_failed.png and _diff.png"
  box_geometry
  echo "the box's inside on the screen: ${BOX_W}x$BOX_H+$BOX_X+$BOX_Y; as Windows programs read its rectangle: $(wine "$probe" about rect 2>/dev/null | tr -d '\r')"
  xprop -id "$about" WM_NORMAL_HINTS
}

# tell_dpi DOTS LEFT TOP: the box told of DOTS at a rectangle of the size it answers for them.
tell_dpi() {
  local size width height
  size=$(wine "$probe" about scaledsize "$1" 2>/dev/null | tr -d '\r')
  read -r width height <<<"$size"
  [ -n "$height" ] || fail "asked for its size at $1 dots per inch, the box answered \"$size\""
  wine "$probe" about dpichanged "$1" "$2" "$3" $(($2 + width)) $(($3 + height)) >/dev/null 2>&1 ||
    fail "the box was not told of $1 dots per inch"
}

# what | DPI | the scale then | the suggested rectangle's left and top
while IFS='|' read -r what dots scale place; do
  # shellcheck disable=SC2086 # the place is two numbers
  tell_dpi "$dots" $place
  # shellcheck disable=SC2086
  wait_for 10 probe_place_is $place
  size_var=opened_size_$scale
  # shellcheck disable=SC2086 # the size is two numbers
  wait_for 10 inside_is ${!size_var}
  park_pointer
  wait_for 10 as_opened "$scale"
  cp "$win_temp/now.png" "$win_shots/win_about_dpi_$(echo "$what" | tr -c "a-z0-9\n" -).png"
  shows "About QUIBBLON" YES || fail "$what: YES is gone"
  shows "About QUIBBLON" "ONE TURPENTINE FOR THE MAN COMING RIGHT UP!" || fail "$what: the joke is gone"
  echo "ok: $what"
done <<'CASES'
to 200 %|192|2|100 80
to 150 %, the same scale: only moved|144|2|150 60
back to 100 %|96|1|200 150
to 125 %, the same scale: only moved|120|1|250 100
CASES

# The focus stays on the control that had it: OK, then YES after a Tab.
focus_is() { [ "$(wine "$probe" focus 2>/dev/null | tr -d '\r')" = "$1" ]; }
focus_is OK || fail "OK has not the focus"
xdotool key Tab
wait_for 5 focus_is YES
tell_dpi 192 100 80
win_scale=2
wait_for 10 inside_is 764 474
focus_is YES || fail "the focus left YES at 200 %"
echo "ok: the focus stays on YES at 200 %"

# OK at its place at the new scale closes the box.
click_box $((328 * win_scale)) $((187 * win_scale))
wait_for 10 about_gone
echo "PASS: the about box takes its monitor's scale, as the box opened there, the extra and the focus kept"
