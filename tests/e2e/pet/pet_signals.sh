#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT each unload the pet as the system's close request does: the closing
# handler stores the choice, the tray icon goes, and the program ends with status 0, also from
# inside the about box's modal loop.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm tray
for signal in TERM HUP INT; do
  rm -f "$pet_settings"
  start_pet
  wait_for 10 tray_icon
  open_menu
  xdotool key a Return
  wait_for 5 stored_is True
  # The toggle stored the choice at once. Spoil the stored value behind the program's back: a pet
  # leaves another pet's choice as it is, but mends a value no pet writes, and only the write of
  # the closing handler can bring the choice back now.
  sed -i 's/^Always%20on%20top=True$/Always%20on%20top=Maybe/' "$pet_settings"
  stored_is Maybe || fail "could not rewrite the stored setting"
  kill -s "$signal" "$pet_pid"
  ends_with_status_0 "SIG$signal"
  stored_is True || fail "SIG$signal left '$(stored_setting)' stored instead of True"
  wait_for 5 tray_icon_gone
  echo "ok: SIG$signal unloads the pet, stores the choice and ends with status 0"
done

# With the about box open (a modal loop running), the signal still ends the program cleanly.
rm -f "$pet_settings"
start_pet
open_about
kill -s TERM "$pet_pid"
ends_with_status_0 "SIGTERM with the about box open"
stored_is False || fail "SIGTERM with the about box open stored '$(stored_setting)' instead of False"
echo "ok: SIGTERM with the about box open unloads the pet and ends with status 0"
