#!/usr/bin/env bash
# "Always on top" toggles the window's topmost state and the stored value in the registry; a close
# request (the window manager's WM_DELETE_WINDOW) stores the setting and removes the tray icon,
# and the next start honours the stored value.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
send_close_request=${3:?usage: $0 BUILD_DIR QUIBBLON.exe SEND_CLOSE_REQUEST}
start_display wm tray
fresh_prefix

# choose_always_on_top: a right click on the body, then the first item.
choose_always_on_top() {
  click_window 70 25 3
  wait_for 10 menu_open
  choose_menu_item 0
}
close_pet() {
  "$send_close_request" "$pet_id"
  wait_for 20 process_gone "$pet_pid"
  wait_for 10 tray_icon_gone
}

start_pet
window_not_above || fail "a first start is topmost"
choose_always_on_top
wait_for 5 window_above
wait_for 5 stored_is True
wait_for 20 tray_icon
close_pet
stored_is True || fail "the close request stored $(stored_setting)"

# The stored value in other letter case reads true as well.
wine reg add 'HKCU\Software\QUIBBLON\Settings' /v 'Always on top' /t REG_SZ /d true /f >/dev/null 2>&1
start_pet
wait_for 5 window_above
choose_always_on_top
wait_for 5 window_not_above
wait_for 5 stored_is False
close_pet
stored_is False || fail "the close request stored $(stored_setting)"
echo "PASS: always on top toggles, is stored at once and at closing, and is honoured at start"
