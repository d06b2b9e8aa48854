#!/usr/bin/env bash
# The portable zip under wine: unpacked where the user likes, it holds one folder with both
# programs, the click and the licence, the very files the build staged; the pet started there
# finds its click, and the game opens idle.
. "$(dirname "$0")/wingamelib.sh" "$1" "$2" "$3"
send_close_request=${4:?usage: $0 BUILD_DIR PORTABLE.zip game_probe.exe SEND_CLOSE_REQUEST}
zip=$win_exe
start_display wm tray
fresh_prefix

unpacked=$WINEPREFIX/drive_c/Games
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked" || fail "the zip does not unpack"
folder=$(cd "$unpacked" && ls)
[ "$(echo "$folder" | wc -l)" = 1 ] || fail "the zip holds more than one folder: $folder"
[ "$(cd "$unpacked/$folder" && ls | sort | paste -sd ' ')" = "Bonkadoo.exe LICENSE.txt QUIBBLON.exe click.wav" ] ||
  fail "the zip's folder holds: $(ls "$unpacked/$folder")"
for file in QUIBBLON.exe Bonkadoo.exe click.wav LICENSE.txt; do
  cmp -s "$unpacked/$folder/$file" "$(dirname "$zip")/stage/$file" || fail "$file is not the build's"
done

# Started from its folder, as Explorer starts a program: the pet clicks with the file beside it.
win_cwd=$unpacked/$folder
log=$win_temp/wine.log
WINEDEBUG=+mmio start_background bash -c 'cd "$1" && exec wine QUIBBLON.exe 2>"$2"' pet "$win_cwd" "$log"
pet_pid=$last_pid
wait_for 60 pet_painted
pet_id=$(pet_window)
eval "$(xdotool getwindowgeometry --shell "$pet_id")"
click_window 48 144
traced_click="C:\\\\Games\\\\$folder\\\\click.wav"
click_opened() {
  # Counting reads the whole trace: a reader that stops early would fail the pipeline.
  grep -a 'MMIO_Open' "$log" | grep -cF "$traced_click" >/dev/null
}
wait_for 10 click_opened
"$send_close_request" "$pet_id"
wait_for 20 process_gone "$pet_pid"

win_exe=$win_cwd/Bonkadoo.exe
start_game
state_is shown "" Command1 enabled focus Command3 || fail "the game does not open idle: $(describe_state)"
echo "PASS: the zip unpacks to both programs and the click, and both start from there"
