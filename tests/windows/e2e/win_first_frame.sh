#!/usr/bin/env bash
# The first frame of QUIBBLON.exe under wine is, inside the egg, the Linux pet's first frame to the
# pixel, at 1x and at 2x (LogPixels 192 under wine, QT_SCALE_FACTOR=2 on Linux): the face, the
# buttons and the stage with the pet on it. Both pets are stopped as soon as their first frame
# shows; the pet may have taken a step by then, so the stage is compared with the pet found where
# it stands: the same picture of the pet, and nothing but the stage colour around it.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
linux_pet=${3:?usage: $0 BUILD_DIR QUIBBLON.exe LINUX_PET SCALE}
scale=${4:-1}
[ -x "$linux_pet" ] || fail "the Linux pet $linux_pet is missing"

start_display wm tray
fresh_prefix
[ "$scale" = 1 ] || set_dpi $((96 * scale))
[ "$win_scale" = "$scale" ] || fail "the prefix's scale is $win_scale, not $scale"

# shoot_stopped PID FILE: stops the program and takes its window as it stands.
shoot_stopped() {
  kill -STOP "$1"
  import -silent -window root -crop "$((140 * scale))x$((170 * scale))+$X+$Y" +repage "$2"
  kill -CONT "$1"
}

start_pet
shoot_stopped "$pet_pid" "$win_temp/wine.png"
kill "$pet_pid"
wait_for 20 process_gone "$pet_pid"
wait_for 20 pet_window_gone

export XDG_CONFIG_HOME=$win_temp/config
start_background env QT_SCALE_FACTOR="$scale" "$linux_pet"
linux_pid=$last_pid
wait_for 30 pet_painted
linux_id=$(pet_window)
eval "$(xdotool getwindowgeometry --shell "$linux_id")"
shoot_stopped "$linux_pid" "$win_temp/linux.png"
cp "$win_temp/wine.png" "$win_shots/win_first_frame_${scale}x_wine.png"
cp "$win_temp/linux.png" "$win_shots/win_first_frame_${scale}x_linux.png"

# The egg inside its outline, less the stage: the face and the five buttons. Where a window's
# shape meets what lies beneath (the egg's outline, each button's circle) each platform's region
# decides a pixel either way: the bands along those edges are left out.
w=$((140 * scale)) h=$((170 * scale))
circles=()
for button in 40,136,8 62,142,8 84,137,8 18,65,5 114,65,5; do
  IFS=, read -r left top radius <<<"$button"
  cx=$(((left + radius) * scale)) cy=$(((top + radius) * scale))
  circles+=(-draw "circle $cx,$cy $((cx + radius * scale)),$cy")
done
convert -size "${w}x${h}" xc:black -fill white \
  -draw "ellipse $((w / 2)),$((h / 2)) $((w / 2 - 3 * scale)),$((h / 2 - 3 * scale)) 0,360" \
  -fill black -draw "rectangle $((32 * scale)),$((51 * scale)) $((104 * scale - 1)),$((118 * scale - 1))" \
  -fill none -stroke black -strokewidth $((4 * scale)) "${circles[@]}" \
  "$win_temp/mask.png"
masked() {
  convert "$1" "$win_temp/mask.png" -compose multiply -composite "$2"
}
masked "$win_temp/wine.png" "$win_temp/wine-face.png"
masked "$win_temp/linux.png" "$win_temp/linux-face.png"
differing=$(compare -metric AE "$win_temp/wine-face.png" "$win_temp/linux-face.png" "$win_shots/win_first_frame_${scale}x_diff.png" 2>&1 || true)
[ "$differing" = 0 ] || fail "$differing pixels of the face and buttons differ at ${scale}x (see $win_shots/win_first_frame_${scale}x_diff.png)"

# The stage: the pet's picture where it stands, and the stage colour everywhere else.
stage_of() {
  convert "$1" -crop "$((72 * scale))x$((67 * scale))+$((32 * scale))+$((51 * scale))" +repage "$2"
}
stage_of "$win_temp/wine.png" "$win_temp/wine-stage.png"
stage_of "$win_temp/linux.png" "$win_temp/linux-stage.png"
# pet_left STAGE: the leftmost column that is not the stage colour. (Every line is read: a reader
# that stops early would end the pipeline's writers with SIGPIPE, and pipefail fails the test.)
pet_left() {
  convert "$1" -depth 8 txt:- | grep -v '^#' | grep -v "($stage_colour)\|(106,106,98," |
    sed -E 's/^([0-9]+),.*/\1/' | sort -n | sed -n 1p
}
wine_left=$(pet_left "$win_temp/wine-stage.png")
linux_left=$(pet_left "$win_temp/linux-stage.png")
[ -n "$wine_left" ] && [ -n "$linux_left" ] || fail "no pet on a stage"
pet_picture() {
  convert "$1" -crop "$((36 * scale))x$((52 * scale))+$2+$((14 * scale))" +repage "$3"
}
pet_picture "$win_temp/wine-stage.png" "$wine_left" "$win_temp/wine-pet.png"
pet_picture "$win_temp/linux-stage.png" "$linux_left" "$win_temp/linux-pet.png"
differing=$(compare -metric AE "$win_temp/wine-pet.png" "$win_temp/linux-pet.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "$differing pixels of the pet differ at ${scale}x"
for shot in wine linux; do
  left=$([ "$shot" = wine ] && echo "$wine_left" || echo "$linux_left")
  others=$(convert "$win_temp/$shot-stage.png" -fill "rgb($stage_colour)" \
    -draw "rectangle $left,$((14 * scale)) $((left + 36 * scale - 1)),$((66 * scale - 1))" -depth 8 txt:- |
    grep -v '^#' | grep -vc "($stage_colour)\|(106,106,98," || true)
  [ "$others" = 0 ] || fail "$others pixels of the $shot stage beside the pet are not the stage colour"
done
echo "PASS: the first frame matches the Linux pet at ${scale}x (pet at $wine_left and $linux_left)"
