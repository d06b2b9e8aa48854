#!/usr/bin/env bash
# Outputs of fractional scale factors: the egg takes the window's size at that factor, its shape
# is the egg at 1x enlarged, to a device pixel on every row, and the shape and the painted egg
# meet: every row of it ends in the egg's own blue rim, with the desktop just beyond.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/screenlib.sh"

start_xorg
# A desktop colour the egg never paints.
xsetroot -solid '#ff00ff'
desktop=255,0,255

# pet_window_at_fraction F: prints the id of the pet's window at 140 x 170 times F, to a device
# pixel.
pet_window_at_fraction() {
  local id want_w want_h
  want_w=$(awk -v f="$1" 'BEGIN { printf "%d", 140 * f + 0.5 }')
  want_h=$(awk -v f="$1" 'BEGIN { printf "%d", 170 * f + 0.5 }')
  for id in $(xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/CANDIDATE_/')"
    if [ $((CANDIDATE_WIDTH - want_w)) -ge -1 ] && [ $((CANDIDATE_WIDTH - want_w)) -le 1 ] &&
      [ $((CANDIDATE_HEIGHT - want_h)) -ge -1 ] && [ $((CANDIDATE_HEIGHT - want_h)) -le 1 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# stage_shown_at F: the window at factor F shows its stage (the stage's colour in the middle of
# its row of the stage, clear of Nibbet's walk only at the ends: both ends are tried).
stage_shown_at() {
  pet_id=$(pet_window_at_fraction "$1") || return 1
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
  local row=$((Y + $(awk -v f="$1" 'BEGIN { printf "%d", 84 * f }')))
  [ "$(pixel_at $((X + $(awk -v f="$1" 'BEGIN { printf "%d", 34 * f + 1 }'))) "$row")" = "$stage_colour" ] ||
    [ "$(pixel_at $((X + $(awk -v f="$1" 'BEGIN { printf "%d", 102 * f }'))) "$row")" = "$stage_colour" ]
}

# egg_rows FILE: each row of the window as on screen, at the top of FILE, as "row left right
# rim": the first and last pixels the egg paints (the desktop shows beyond them), and whether the
# egg's own blue rim lies at both ends.
egg_rows() {
  import -silent -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$1"
  convert "$1" -depth 8 txt:- | awk -v desktop="($desktop)" '
    NR > 1 {
      split($1, at, /[,:]/); x = at[1]; y = at[2]
      if (index($2, desktop) == 1) next
      split(substr($2, 2), c, ","); blue = c[3] + 0 > c[1] + 20
      if (!(y in left) || x < left[y]) { left[y] = x; leftblue[y] = blue }
      if (!(y in right) || x > right[y]) { right[y] = x; rightblue[y] = blue }
    }
    END { for (y in left) print y, left[y], right[y], leftblue[y] && rightblue[y] }' | sort -n
}

# shape_misses ROWS_1X ROWS F: how far the egg at factor F lies from the egg at 1x enlarged F
# times, at worst over all rows, in device pixels (a device row may take either logical row it
# touches), and how many rows end in something else than the egg's rim. Prints "worst rims".
shape_misses() {
  awk -v f="$3" '
    FNR == NR { l1[$1] = $2; r1[$1] = $3 + 1; next }
    {
      y = $1; best = 999
      for (r = int(y / f); r <= int((y + 1) / f - 0.001); r++) {
        if (!(r in l1)) continue
        dl = $2 - l1[r] * f; dr = ($3 + 1) - r1[r] * f
        if (dl < 0) dl = -dl; if (dr < 0) dr = -dr
        d = dl > dr ? dl : dr; if (d < best) best = d
      }
      if (best > worst) worst = best
      if (!$4) rims++
    }
    END { printf "%.1f %d\n", worst, rims }' "$1" "$2"
}

start_pet_at() {
  start_background bash -c 'cd "$1" && exec "$2"' start_pet "$pet_temp/cwd" "$pet_program"
  pet_pid=$last_pid
  wait_for 20 stage_shown_at "$1"
  xdotool mousemove 5 1000
}

stop_pet() {
  kill "$pet_pid"
  wait_for 10 process_gone "$pet_pid"
}

# egg_as_enlarged F SHOT: the egg on screen at factor F is the 1x egg enlarged, rimmed.
egg_as_enlarged() {
  egg_rows "$2" >"$pet_temp/rows"
  read -r worst rims <<< "$(shape_misses "$pet_temp/rows-1" "$pet_temp/rows" "$1")"
  awk -v worst="$worst" 'BEGIN { exit !(worst <= 1.5) }' ||
    fail "at $1 the egg's outline lies up to $worst device pixels off the 1x egg enlarged ($2)"
  [ "$rims" = 0 ] || fail "at $1 $rims rows of the egg end in something else than its rim ($2)"
}

# The egg at 1x, the measure of the others.
export QT_SCREEN_SCALE_FACTORS="DUMMY0=1;DUMMY1=1"
start_pet_at 1
egg_rows "$pet_shots/screens-fractional-1.png" >"$pet_temp/rows-1"
stop_pet

# factor of DUMMY0 | factor of DUMMY1
while read -r left_factor right_factor; do
  export QT_SCREEN_SCALE_FACTORS="DUMMY0=$left_factor;DUMMY1=$right_factor"
  for primary in DUMMY0 DUMMY1; do
    if [ "$primary" = DUMMY0 ]; then factor=$left_factor; else factor=$right_factor; fi
    outputs_side_by_side "$primary"
    start_pet_at "$factor"
    egg_as_enlarged "$factor" "$pet_shots/screens-fractional-$factor.png"
    echo "ok: at $factor on $primary the window is ${WIDTH}x$HEIGHT, the 1x egg enlarged to within $worst device pixels, rimmed on every row"
    stop_pet
  done
done <<'CASES'
1.25 1.5
1.75 2.5
CASES

# Dragged from a 1x output onto a fractional one, the egg is given its shape again at that factor.
export QT_SCREEN_SCALE_FACTORS="DUMMY0=1;DUMMY1=1.5"
outputs_side_by_side DUMMY0
start_pet_at 1
pet_id=$(pet_window_at_fraction 1)
drag_pet_by 900 -100
wait_for 10 stage_shown_at 1.5
xdotool mousemove 5 1000
egg_as_enlarged 1.5 "$pet_shots/screens-fractional-dragged-1.5.png"
echo "ok: dragged from 1x to 1.5, the window is ${WIDTH}x$HEIGHT, the 1x egg enlarged to within $worst device pixels"
