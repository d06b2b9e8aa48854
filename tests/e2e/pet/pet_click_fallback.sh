#!/usr/bin/env bash
# A "click.wav" in the current folder that cannot be played counts as absent: the lookup goes on,
# and with no playable sound anywhere (here: no sound device at all) every care click rings the
# display's bell, counted through the X keyboard extension.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"
count_bells=${2:?usage: $0 BUILD_DIR HELPER_DIR}/count_bells

printf 'RIFF, and then no sound at all' > "$pet_temp/cwd/click.wav"
# The same on every machine: no sound device for the pet, even where this one has a sound card.
: > "$pet_temp/no-sound-device.conf"
export ALSA_CONFIG_PATH=$pet_temp/no-sound-device.conf PULSE_SERVER=unix:$pet_temp/no-pulse

start_display wm
bells=$pet_temp/bells
start_background "$count_bells" > "$bells"
wait_for 5 grep -q ready "$bells"
bell_count() { grep -c '^bell$' "$bells" || true; }
bells_are() { [ "$(bell_count)" = "$1" ]; }

start_pet
bells_are 0 || fail "bells rang before any click"
clicks=0
for button in 48,144 70,150 92,145; do   # FEED, BEAT, CLEAN UP POOP
  click_window "${button%,*}" "${button#*,}"
  clicks=$((clicks + 1))
  wait_for 5 bells_are "$clicks"
done
# A menu opened and closed after the clicks: anything they queued has been handled by now.
open_menu
xdotool key Escape
menu_closed() { ! menu_open; }
wait_for 5 menu_closed
bells_are 3 || fail "three care clicks rang $(bell_count) bells"
echo "ok: an unplayable click.wav gives the default sound, once per care click"
