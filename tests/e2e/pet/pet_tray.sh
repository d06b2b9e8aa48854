#!/usr/bin/env bash
# A double click on the tray icon raises the pet window above a window that covered it.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm tray
start_pet
wait_for 10 tray_icon

start_background xmessage -geometry 400x300+$((X - 100))+$((Y - 50)) "a window over the pet"
cover_pid=$last_pid
covered() { [ "$(pixel_at $((X + 70)) $((Y + 85)))" != "$stage_colour" ]; }
wait_for 10 covered
screenshot "$pet_shots/pet-tray-covered.png"

click_tray_icon 1 2
uncovered() { [ "$(pixel_at $((X + 70)) $((Y + 85)))" = "$stage_colour" ] || [ "$(pixel_at $((X + 100)) $((Y + 60)))" = "$stage_colour" ]; }
wait_for 10 uncovered
screenshot "$pet_shots/pet-tray-raised.png"
kill -0 "$cover_pid" || fail "the covering window went away by itself"
echo "ok: a double click on the tray icon raises the pet"
