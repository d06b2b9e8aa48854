#!/usr/bin/env bash
# Bonkadoo.exe under wine shows the art compiler's pictures to the pixel: the background where no
# target is shown, and each of the sixteen targets over it, its masked corners the background's.
# (The probe shows all the targets at once, so one picture holds every one of them.)
. "$(dirname "$0")/wingamelib.sh" "$1" "$2" "$3"
art=${4:?usage: $0 BUILD_DIR Bonkadoo.exe game_probe.exe ART_FOLDER}
[ -f "$art/background.bmp" ] || fail "no background.bmp in $art"
start_display wm
fresh_prefix
start_game

# Above the labels and buttons, where all the targets lie.
rows=320
convert "$art/background.bmp" -crop "${client_width}x$rows+0+0" +repage "$win_temp/background.png"
composite=(convert "$win_temp/background.png")
for target in $(seq 1 16); do
  place=${target_places[$((target - 1))]}
  composite+=("$art/target$(printf %02d "$target").ico" -geometry "+${place%,*}+${place#*,}" -composite)
done
"${composite[@]}" "$win_temp/targets.png"

# shows_exactly PICTURE NAME: the client area shows PICTURE, pixel for pixel.
shows_exactly() {
  shoot_client "$win_shots/win_game_$2.png" "$rows"
  [ "$(compare -metric AE "$win_shots/win_game_$2.png" "$1" null: 2>&1)" = 0 ]
}
# expect_shown PICTURE NAME: waits for it, or says how many pixels differ.
expect_shown() {
  if ! ( wait_for 10 shows_exactly "$1" "$2" ); then
    fail "$(compare -metric AE "$win_shots/win_game_$2.png" "$1" "$win_shots/win_game_$2_diff.png" 2>&1) pixels" \
      "of the $2 differ (see $win_shots/win_game_$2_diff.png)"
  fi
}

expect_shown "$win_temp/background.png" background
wine "$game_probe" show-targets
expect_shown "$win_temp/targets.png" targets
echo "PASS: the background and the sixteen targets are the art compiler's to the pixel"
