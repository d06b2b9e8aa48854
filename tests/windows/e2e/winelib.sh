# Helpers for the end-to-end tests of QUIBBLON.exe under wine. Source it from a test script:
#   . "$(dirname "$0")/winelib.sh" "$1" "$2"     ($1 the Linux build tree, $2 QUIBBLON.exe)
# Each test runs the real program in a wine prefix of its own, a fresh copy of one booted
# template, on a private Xvfb with openbox and trayer (wine docks its tray icons there).

. "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh"

win_build=$(cd "${1:?usage: $0 BUILD_DIR QUIBBLON.exe}" && pwd)
win_exe=${2:?usage: $0 BUILD_DIR QUIBBLON.exe}
win_root=$win_build/e2e-wine
win_template=$win_root/template
win_shots=$win_build/e2e
mkdir -p "$win_root" "$win_shots"

# Without the program there is nothing to test: in CI that is a failure, elsewhere a skip (77).
if [ ! -f "$win_exe" ]; then
  if [ "${CI:-}" = true ]; then
    fail "$win_exe is missing: scripts/build-windows makes it"
  fi
  echo "SKIP: $win_exe is missing (scripts/build-windows makes it)"
  exit 77
fi
win_exe=$(cd "$(dirname "$win_exe")" && pwd)/$(basename "$win_exe")

export WINEDEBUG=-all
# No .NET or browser engine to offer: the prefix boots without asking to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="

# make_template: boots the template prefix once (wineboot takes a while); the tests copy it.
make_template() {
  if [ -f "$win_template/.booted" ]; then
    return 0
  fi
  local building=$win_root/template.$$
  rm -rf "$building"
  mkdir -p "$building"
  WINEPREFIX=$building DISPLAY= wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
  WINEPREFIX=$building wineserver -w
  touch "$building/.booted"
  # Another test may have finished first: either copy is as good.
  mv -T "$building" "$win_template" 2>/dev/null || rm -rf "$building"
  [ -f "$win_template/.booted" ] || fail "no template prefix"
}

# A fresh prefix for this test: the registry copied, the large system files hard-linked (wine
# only reads them), the current directory empty (no click.wav).
win_temp=$(mktemp -d "$win_root/test.XXXXXX")
export WINEPREFIX=$win_temp/prefix
win_cwd=$win_temp/cwd
mkdir -p "$win_cwd"

fresh_prefix() {
  make_template
  mkdir -p "$WINEPREFIX"
  local entry
  for entry in "$win_template"/* "$win_template"/.update-timestamp; do
    case "$(basename "$entry")" in
      drive_c) cp -al "$entry" "$WINEPREFIX/" ;;
      wineserver) ;;
      *) cp -a "$entry" "$WINEPREFIX/" ;;
    esac
  done
}

win_cleanup() {
  e2e_cleanup
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$win_temp"
}
trap win_cleanup EXIT

stage_colour=106,106,98
# The display's scale as the program takes it (LogPixels 96 per step).
win_scale=1

# set_dpi DOTS: the prefix's display scale, before the program starts.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  win_scale=$((($1 + 48) / 96))
}

# pet_window: prints the id of the pet window.
pet_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null); do
    if xwininfo -id "$id" | grep -q "Width: $((140 * win_scale))\$" &&
      xwininfo -id "$id" | grep -q "Height: $((170 * win_scale))\$"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

pet_window_gone() {
  ! pet_window
}

# pet_painted: the window shows its stage (the first frame is on screen).
pet_painted() {
  local id
  id=$(pet_window) || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [ "$(pixel_at $((X + 100 * win_scale)) $((Y + 60 * win_scale)))" = "$stage_colour" ]
}

# start_pet: starts QUIBBLON.exe from the test's current directory and waits for its first
# painted frame. Sets pet_pid, pet_id and the window's place X, Y.
start_pet() {
  start_background bash -c 'cd "$1" && exec wine "$2"' start_pet "$win_cwd" "$win_exe"
  pet_pid=$last_pid
  wait_for 60 pet_painted
  pet_id=$(pet_window)
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
}

# click_window DX DY [BUTTON]: clicks at (DX, DY) of the pet's pixels in the pet window.
click_window() {
  xdotool mousemove $((X + $1 * win_scale)) $((Y + $2 * win_scale)) click "${3:-1}"
}

# menu_open: the popup menu shows (wine maps it as an override-redirect window).
menu_open() {
  local id
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*("quibblon.exe".*/\1/p'); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' &&
      xwininfo -id "$id" | grep -q 'Map State: IsViewable' &&
      [ "$(xwininfo -id "$id" | sed -n 's/.*Width: //p')" -gt 60 ] && return 0
  done
  return 1
}

menu_closed() {
  ! menu_open
}

# menu_window: prints the id of the popup menu's window.
menu_window() {
  local id
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*("quibblon.exe".*/\1/p'); do
    if xwininfo -id "$id" | grep -q 'Map State: IsViewable' &&
      [ "$(xwininfo -id "$id" | sed -n 's/.*Width: //p')" -gt 60 ] &&
      xwininfo -id "$id" | grep -q 'Override Redirect State: yes'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# choose_menu_item INDEX: clicks the open menu's item INDEX (0 "Always on top", 1 "EXIT",
# 2 "ABOUT QUIBBLON"), the three items sharing the menu's height alike. (The mnemonics would do
# too, but under openbox a menu opened from the tray does not get the keyboard.)
choose_menu_item() {
  local menu
  menu=$(menu_window)
  eval "$(xdotool getwindowgeometry --shell "$menu" | sed 's/^/MENU_/')"
  xdotool mousemove $((MENU_X + MENU_WIDTH / 2)) $((MENU_Y + MENU_HEIGHT * (2 * $1 + 1) / 6)) click 1
  wait_for 5 menu_closed
}

# close_menu: a click on the desktop beside it. The menu shows before wine has taken the pointer
# for it, and a click that comes in between reaches the desktop alone: as a hand would, the click
# is given again while the menu stays.
close_menu() {
  local deadline=$((SECONDS + 10))
  until xdotool mousemove 5 5 click 1 && wait_briefly_for menu_closed; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the menu stayed open after clicks beside it"
  done
}

# wait_briefly_for COMMAND...: COMMAND succeeds within a second.
wait_briefly_for() {
  local tries
  for tries in $(seq 20); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# tray_icon: prints the id of the pet's icon inside trayer's panel (wine's explorer holds it).
tray_icon() {
  xwininfo -root -tree | grep -A 40 '"panel": ("panel" "trayer")' |
    sed -n 's/^ *\(0x[0-9a-f]*\) .*("explorer.exe" "explorer.exe").*/\1/p' | sed -n 1p | grep .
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

# stored_setting: the stored "Always on top", read back from the prefix's registry.
stored_setting() {
  wine reg query 'HKCU\Software\QUIBBLON\Settings' /v 'Always on top' 2>/dev/null |
    tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'
}

stored_is() {
  [ "$(stored_setting)" = "$1" ]
}

window_above() {
  xprop -id "$pet_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}

window_not_above() {
  ! window_above
}

process_gone() {
  ! kill -0 "$1" 2>/dev/null
}
