# Helpers for the pet's end-to-end tests. Source it after lib.sh:
#   . "$(dirname "$0")/petlib.sh" "$1"     ($1 is the build tree)

pet_build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
pet_program=$pet_build/pet/window/Quibblon
pet_shots=$pet_build/e2e
mkdir -p "$pet_shots"

# A private settings folder and an empty current directory (no click.wav) for every test.
pet_temp=$(mktemp -d)
export XDG_CONFIG_HOME=$pet_temp/config
mkdir -p "$XDG_CONFIG_HOME" "$pet_temp/cwd"
pet_settings=$XDG_CONFIG_HOME/QUIBBLON/QUIBBLON.conf

pet_cleanup() {
  e2e_cleanup
  rm -rf "$pet_temp"
}
trap pet_cleanup EXIT

stage_colour=106,106,98

# pet_window: prints the id of the pet window (its menu bears the same name, but not its size).
pet_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null); do
    if xwininfo -id "$id" | grep -q 'Width: 140' && xwininfo -id "$id" | grep -q 'Height: 170'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# pet_painted: the window shows its stage (the first frame is on screen).
pet_painted() {
  local id
  id=$(pet_window) || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [ "$(pixel_at $((X + 100)) $((Y + 60)))" = "$stage_colour" ]
}

# start_pet: starts the program and waits for its first painted frame. Sets pet_pid, pet_id and
# the window's place X, Y.
start_pet() {
  start_background bash -c 'cd "$1" && exec "$2"' start_pet "$pet_temp/cwd" "$pet_program"
  pet_pid=$last_pid
  wait_for 20 pet_painted
  pet_id=$(pet_window)
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
}

# click_window DX DY [BUTTON]: clicks at (DX, DY) of the pet window.
click_window() {
  xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"
}

# menu_open: a popup menu of the program is showing (an override-redirect window of its own).
menu_open() {
  local id
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "QUIBBLON": ("Quibblon".*/\1/p'); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' &&
      xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}

# open_menu: a right click on the window body, then wait for the popup menu.
open_menu() {
  click_window 70 25 3
  wait_for 5 menu_open
}

process_gone() {
  ! kill -0 "$1" 2>/dev/null
}

# stage_crop FILE: the stage's 72 x 67 pixels as they are on screen.
stage_crop() {
  import -silent -window root -crop "72x67+$((X + 32))+$((Y + 51))" "$1"
}

# ink_pixels_in LEFT TOP WIDTH HEIGHT: how many screen pixels in that part of the stage are not
# the stage colour.
ink_pixels_in() {
  import -silent -window root -crop "$3x$4+$((X + 32 + $1))+$((Y + 51 + $2))" -depth 8 txt:- |
    grep -v '^#' | grep -vc "($stage_colour)\|(106,106,98," || true
}

stored_setting() {
  grep -i '^Always%20on%20top=' "$pet_settings" | cut -d= -f2
}

# tray_icon: prints the id of the pet's icon inside trayer's panel.
tray_icon() {
  xwininfo -root -tree | grep -A 40 '"panel": ("panel" "trayer")' |
    sed -n 's/^ *\(0x[0-9a-f]*\) "QUIBBLON": ("Quibblon".*/\1/p' | head -n 1 | grep .
}

tray_icon_gone() {
  ! tray_icon
}

# click_tray_icon BUTTON [COUNT]: clicks the tray icon COUNT times (a double click with 2).
click_tray_icon() {
  local icon
  icon=$(tray_icon)
  eval "$(xdotool getwindowgeometry --shell "$icon" | sed 's/^/ICON_/')"
  xdotool mousemove $((ICON_X + 8)) $((ICON_Y + 8)) click --repeat "${2:-1}" --delay 80 "$1"
}

# stored_is VALUE: the stored "Always on top" reads VALUE.
stored_is() {
  [ "$(stored_setting)" = "$1" ]
}

# about_box: prints the id of the about box.
about_box() {
  xdotool search --onlyvisible --name '^About QUIBBLON$' 2>/dev/null | head -n 1 | grep .
}

about_open() {
  about_box >/dev/null
}

about_closed() {
  ! about_open
}

# open_about: the menu's third item (its mnemonic A is shared with the first).
open_about() {
  open_menu
  xdotool key a a Return
  wait_for 10 about_open
}

# ends_with_status_0 WHAT: waits for the program to end and fails unless its status is 0.
ends_with_status_0() {
  local status=0
  wait "$pet_pid" || status=$?
  [ "$status" = 0 ] || fail "$1 ended the pet with status $status"
}
