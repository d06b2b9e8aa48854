#!/usr/bin/env bash
# A care click plays "click.wav" from the current folder, else from beside the program (wine's
# file channel shows which file was opened); an unplayable file counts as absent, and with no
# playable one anywhere the default sound stands in: with none in a fresh prefix, the display's bell.
# Cut short counts as unplayable too, and is never handed to the player: a bare 44-byte header, a
# header of no sound, a data chunk claiming more than the file holds, and a sound in a format the
# player does not take.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
count_bells=${3:?usage: $0 BUILD_DIR QUIBBLON.exe COUNT_BELLS}
start_display wm tray
fresh_prefix
bells=$win_temp/bells
start_background "$count_bells" > "$bells"
wait_for 5 grep -q ready "$bells"
bells_are() { [ "$(grep -c '^bell$' "$bells" || true)" = "$1" ]; }

# The program in a folder of its own, so what lies beside it is up to each case.
program_folder=$win_temp/program
mkdir -p "$program_folder"
cp "$win_exe" "$program_folder/"
win_exe=$program_folder/$(basename "$win_exe")
good_wav=$(dirname "$2")/click.wav
[ -f "$good_wav" ] || fail "no click.wav beside $2"

log=$win_temp/wine.log
# opened FOLDER: wine's trace shows the sound player opening click.wav of FOLDER.
opened() {
  local dos
  dos=$(printf '%s' "$1/click.wav" | sed 's|/|\\\\|g')
  grep -a 'MMIO_Open' "$log" | grep -qF "$dos"
}

# The cases: the current folder's file, the program folder's file, and what the click finds.
cases=(
  "good none current"
  "broken good beside"
  "none broken bell"
  "header good beside"
  "long good beside"
  "float good beside"
  "header none bell"
  "empty good beside"
  "long header bell"
)
# cut_short KIND FILE: the good click spoilt as KIND says.
cut_short() {
  case "$1" in
    header) head -c 44 "$good_wav" > "$2" ;; # the 44-byte header alone, claiming the whole sound
    empty) head -c 40 "$good_wav" > "$2" && printf '\0\0\0\0' >> "$2" ;; # a header of no sound
    long) head -c 144 "$good_wav" > "$2" ;; # claims the whole sound, holds 100 bytes of it
    float) head -c 20 "$good_wav" > "$2" && printf '\3\0' >> "$2" && tail -c +23 "$good_wav" >> "$2" ;;
  esac
}
for case in "${cases[@]}"; do
  read -r in_cwd beside expect <<<"$case"
  rm -f "$win_cwd/click.wav" "$program_folder/click.wav"
  for place in "$in_cwd:$win_cwd" "$beside:$program_folder"; do
    case "${place%%:*}" in
      good) cp "$good_wav" "${place#*:}/click.wav" ;;
      broken) printf 'RIFF, and then no sound at all' > "${place#*:}/click.wav" ;;
      header | empty | long | float) cut_short "${place%%:*}" "${place#*:}/click.wav" ;;
    esac
  done
  : > "$log"
  WINEDEBUG=+file,+mmio start_background bash -c 'cd "$1" && exec wine "$2" 2>"$3"' pet "$win_cwd" "$win_exe" "$log"
  pet_pid=$last_pid
  wait_for 60 pet_painted
  pet_id=$(pet_window)
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
  before=$(grep -c '^bell$' "$bells" || true)
  : > "$log"
  click_window 48 144
  case "$expect" in
    current) wait_for 10 opened "$win_cwd" ;;
    beside) wait_for 10 opened "$program_folder" ;;
    bell) wait_for 10 bells_are $((before + 1)) ;;
  esac
  case "$in_cwd" in
    header | empty | long | float) ! opened "$win_cwd" || fail "the $in_cwd click of the current folder was handed to the player" ;;
  esac
  kill "$pet_pid"
  wait_for 20 process_gone "$pet_pid"
  wait_for 20 pet_window_gone
done
echo "PASS: the click comes from the current folder, then beside the program, then the default sound"
