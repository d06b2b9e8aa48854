#!/usr/bin/env bash
# The tray icon comes back when the shell starts again. A shell that ends takes its icons with
# it, and the one that starts after it broadcasts the registered "TaskbarCreated" to every
# top-level window. Wine's own shell docks its icons in a new tray by itself, so its restart would
# prove nothing: pet_probe.exe does what a restart does to the pet instead. It deletes the pet's
# icon under the pet's own window and id, which the pet is not told of, then broadcasts the
# message as a new shell does; the icon docks again, and its right click opens the menu, whose
# items work. A second restart does the same.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe PET_PROBE}
[ -f "$probe" ] || fail "the probe $probe is missing"
start_display wm tray
fresh_prefix
start_pet
wait_for 20 tray_icon
e2e_on_failure() {
  local icon
  icon=$(tray_icon) && xwininfo -id "$icon"
  xwininfo -root -tree | grep -A 40 '"panel": ("panel" "trayer")'
  xwininfo -root -children | grep -i quibblon
}

# restart | "Always on top" after its item is chosen from the icon's menu
while IFS='|' read -r restart above; do
  wine "$probe" traylost >/dev/null 2>&1 || fail "restart $restart: the pet's icon could not be deleted"
  wait_for 10 tray_icon_gone
  wine "$probe" taskbarcreated >/dev/null 2>&1 || fail "restart $restart: TaskbarCreated could not be broadcast"
  wait_for 20 tray_icon
  click_tray_icon 3
  wait_for 10 menu_open
  choose_menu_item 0
  if [ "$above" = on ]; then wait_for 10 window_above; else wait_for 10 window_not_above; fi
  echo "ok: restart $restart: the icon is back, and its menu turned \"Always on top\" $above"
done <<'CASES'
1|on
2|off
CASES
echo "PASS: the tray icon comes back when the shell starts again, and its menu still works"
