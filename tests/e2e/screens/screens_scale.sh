#!/usr/bin/env bash
# Outputs of different scale factors, as a laptop's 2x panel beside a 1x monitor: the pet dragged
# from the 1x output to the 2x one and back shows the whole egg there, pixel for pixel as a pet
# started on that output does; its buttons work there (FEED: he eats, the candy before him) and a
# click outside the egg passes through. Once with Qt's own way of sending pixels (shared memory),
# once with the stage's own request (no shared memory), which must follow the scale too.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/screenlib.sh"

start_xorg
export QT_SCREEN_SCALE_FACTORS="DUMMY0=1;DUMMY1=2"

# egg_shot FILE: the window and a margin around it as on screen, the stage (which walks) blacked
# out: the face, the buttons, the egg's outline and the desktop just outside it.
egg_shot() {
  pet_place
  local m=$((4 * S))
  import -silent -window root -crop "$((WIDTH + 2 * m))x$((HEIGHT + 2 * m))+$((X - m))+$((Y - m))" +repage "$1"
  mogrify -fill black -draw "rectangle $((m + 32 * S)),$((m + 51 * S)) $((m + 104 * S - 1)),$((m + 118 * S - 1))" "$1"
}

# stage_shot FILE: the stage as on screen.
stage_shot() {
  pet_place
  import -silent -window root -crop "$((72 * S))x$((67 * S))+$((X + 32 * S))+$((Y + 51 * S))" +repage "$1"
}

same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# The last look compared is kept beside the one it was compared with: on a failure they tell why.
egg_as_started() {
  egg_shot "$pet_shots/screens-scale-$1-dragged-$S.png" &&
    same_picture "$pet_shots/screens-scale-$1-dragged-$S.png" "$pet_shots/screens-scale-$1-started-$S.png"
}

# candy_shown: ink where the candy lies (stage 5..20, 40..60); the pet starts right of it.
candy_shown() {
  pet_place
  local ink
  ink=$(import -silent -window root -crop "$((15 * S))x$((20 * S))+$((X + 37 * S))+$((Y + 91 * S))" -depth 8 txt:- |
    grep -v '^#' | grep -vc "($stage_colour)\|(106,106,98," || true)
  [ "$ink" -gt $((20 * S * S)) ]
}

# feed: FEED at the window's scale.
feed() {
  pet_place
  xdotool mousemove $((X + 48 * S)) $((Y + 144 * S)) click 1
}

# eats_as_started: he eats as the pet started on this output did. He eats only while walking, so
# FEED is pressed again, once a second, until he does.
last_feed=0
eats_as_started() {
  if [ "$SECONDS" -gt "$last_feed" ]; then
    feed
    last_feed=$SECONDS
  fi
  stage_shot "$pet_shots/screens-scale-$1-dragged-eating-$S.png" &&
    same_picture "$pet_shots/screens-scale-$1-dragged-eating-$S.png" "$pet_shots/screens-scale-$1-started-eating-$S.png"
}

# passes_through_outside: at the window's corner, outside the egg, the pointer is over whatever is
# beneath, not over the window that holds the egg.
passes_through_outside() {
  pet_place
  eval "$(xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) getmouselocation --shell | sed 's/^/INSIDE_/')"
  eval "$(xdotool mousemove $((X + 3 * S)) $((Y + 3 * S)) getmouselocation --shell | sed 's/^/OUTSIDE_/')"
  [ "$INSIDE_WINDOW" != "$OUTSIDE_WINDOW" ]
}

away_from_the_pet() {
  xdotool mousemove 5 1000
}

scaled() {
  pet_painted_whole && [ "$S" = "$1" ]
}

# no shared memory | label
while read -r no_shm label; do
  if [ "$no_shm" = 1 ]; then export QT_XCB_NO_MITSHM=1; else unset QT_XCB_NO_MITSHM; fi
  # The looks of a pet started on each output: the egg, and the stage while he eats.
  for primary in DUMMY1 DUMMY0; do
    outputs_side_by_side "$primary"
    start_pet_anywhere
    # Shown, the window may still be learning its place from the window manager, and its scale
    # with it.
    if [ "$primary" = DUMMY1 ]; then wait_for 10 scaled 2; else wait_for 10 scaled 1; fi
    feed
    wait_for 5 candy_shown
    stage_shot "$pet_shots/screens-scale-$label-started-eating-$S.png"
    away_from_the_pet
    egg_shot "$pet_shots/screens-scale-$label-started-$S.png"
    [ "$primary" = DUMMY0 ] && break
    kill "$pet_pid"
    wait_for 10 process_gone "$pet_pid"
  done
  [ "$S" = 1 ] || fail "the pet started on the 1x output at scale $S"

  # To the 2x output and back.
  for target in 2 1; do
    if [ "$target" = 2 ]; then drag_pet_by 900 -100; else drag_pet_by -900 100; fi
    wait_for 10 scaled "$target"
    away_from_the_pet
    wait_for 10 egg_as_started "$label"
    wait_for 20 eats_as_started "$label"
    wait_for 5 passes_through_outside
    echo "ok ($label): dragged to the ${target}x output, the egg is whole, FEED feeds him, the outside passes clicks on"
  done
  kill "$pet_pid"
  wait_for 10 process_gone "$pet_pid"
done <<'CASES'
0 shared-memory
1 stage-own-request
CASES
