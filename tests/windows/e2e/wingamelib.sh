# Helpers for the end-to-end tests of Bonkadoo.exe under wine. Source it from a test script:
#   . "$(dirname "$0")/wingamelib.sh" "$1" "$2" "$3"   ($1 the Linux build tree, $2 Bonkadoo.exe,
#                                                        $3 game_probe.exe)
# The game runs as the pet's tests run it (winelib.sh); game_probe.exe, run in the same prefix,
# reads the window's controls from outside: the labels' texts, Start Game's state, the shown
# targets and the keyboard focus.

. "$(dirname "${BASH_SOURCE[0]}")/winelib.sh" "$1" "$2"
game_probe=${3:?usage: $0 BUILD_DIR Bonkadoo.exe game_probe.exe}
[ -f "$game_probe" ] || fail "$game_probe is missing (the Linux build makes it with mingw-w64)"

client_width=491
client_height=384
# Image1 to Image16: their places in the client area, in pixels, and the points a hit scores.
target_places=(24,104 104,120 136,192 208,184 32,256 272,112 312,184 40,176 184,112 360,104 432,112
  320,256 128,264 400,176 216,256 408,248)
target_points=(5 2 3 10 100 100 200 10 1 75 75 25 10 25 75 50)
# Their names, as the Qt window gives them to assistive technology.
target_names=("Copper coin, 5 points" "Apple, 2 points" "Cherries, 3 points" "Bullseye, 10 points"
  "Crown, 100 points" "Trophy, 100 points" "Diamond, 200 points" "Archery target, 10 points" "Pebble, 1 point"
  "Ruby, 75 points" "Sapphire, 75 points" "Silver coin, 25 points" "Dartboard, 10 points"
  "Silver star, 25 points" "Amethyst, 75 points" "Gold coin, 50 points")

# read_state: fills the array `game` from the probe (game[Label1], game[shown], game[focus], ...).
declare -A game
read_state() {
  game=()
  local line
  while IFS= read -r line; do
    game[${line%%=*}]=${line#*=}
  done < <(wine "$game_probe" state 2>/dev/null | tr -d '\r')
  [ -n "${game[Label1]+set}" ]
}

# state_is NAME VALUE...: the probe reads each NAME as its VALUE.
state_is() {
  read_state || return 1
  while [ $# -ge 2 ]; do
    [ "${game[$1]}" = "$2" ] || return 1
    shift 2
  done
}

# describe_state: the probe's reading on one line, for a failure's message.
describe_state() {
  wine "$game_probe" state 2>/dev/null | tr -d '\r' | paste -sd ' '
}

# shown_controls: the shown controls in their order, one NAME=TEXT a line.
shown_controls() {
  wine "$game_probe" controls 2>/dev/null | tr -d '\r'
}

# game_window: prints the id of the game's X window, the client area at its fixed size.
game_window() {
  local id info
  for id in $(xdotool search --onlyvisible --name '^Bonkadoo$' 2>/dev/null); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    if grep -q "Width: $client_width\$" <<<"$info" && grep -q "Height: $client_height\$" <<<"$info"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

game_window_gone() {
  ! game_window
}

# start_game: starts Bonkadoo.exe from the test's current folder and waits until the window is
# up with its start-up done. Sets game_pid, game_id and the client area's place on the screen
# CX, CY (what the X server says; xdotool's geometry counts the frame twice under openbox).
start_game() {
  start_background bash -c 'cd "$1" && exec wine "$2"' game "$win_cwd" "$win_exe"
  game_pid=$last_pid
  wait_for 60 game_window
  game_id=$(game_window)
  wait_for 30 state_is Label1 0 Label4 0
  CX=$(xwininfo -id "$game_id" | sed -n 's/.*Absolute upper-left X: *//p')
  CY=$(xwininfo -id "$game_id" | sed -n 's/.*Absolute upper-left Y: *//p')
}

# game_focused: the window manager has given the game window the keyboard.
game_focused() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$(printf '%d' "$game_id")" ]
}

# click_client X Y: a left click at (X, Y) of the client area.
click_client() {
  xdotool mousemove $((CX + $1)) $((CY + $2)) click 1
}

# click_button 1|2: a click on Start Game or End Game.
click_button() {
  case "$1" in
    1) click_client 96 348 ;;
    2) click_client 244 348 ;;
  esac
}

# click_target N: a click in the middle of target N.
click_target() {
  local place=${target_places[$(($1 - 1))]}
  click_client $((${place%,*} + 16)) $((${place#*,} + 16))
}

# shoot_client FILE [HEIGHT]: the client area as shown, from its top down to HEIGHT rows.
shoot_client() {
  import -silent -window root -crop "${client_width}x${2:-$client_height}+$CX+$CY" +repage "$1"
}

# cpu_ticks PID: the processor time the process has used, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}
