#!/usr/bin/env bash
# The pet without a mouse, the Windows way: once the pet window is active, Tab reaches QUIT, RESET,
# FEED, BEAT and CLEAN UP POOP in turn and Shift+Tab goes back, as a screen reader's focus tells
# (get_accFocus through MSAA); the focus ring shows only once a key was used (the window's focus
# cues, UISF_HIDEFOCUS, hidden until then: the buttons' pixels are compared); Space presses the
# focused button (FEED: Nibbet eats, as the stage's description change tells the pet's listener);
# and the menu key or Shift+F10 opens the popup menu.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
msaa=${3:?usage: $0 BUILD_DIR QUIBBLON.exe MSAA_PROBE}
[ -f "$msaa" ] || fail "the probe $msaa is missing"
. "$(dirname "$0")/winmsaalib.sh"
start_display wm
fresh_prefix
start_pet
shot=$win_temp/shot.png
# The five buttons' look at their places in the window (the stage between them is left out: the
# pet walks there). Any ring on any of them changes it.
buttons_look() {
  import -silent -window root "$shot"
  local place
  for place in 10x10+18+65 10x10+114+65 16x16+40+136 16x16+62+142 16x16+84+137; do
    convert "$shot" -crop "${place%%+*}+$((X + $(cut -d+ -f2 <<< "$place")))+$((Y + $(cut -d+ -f3 <<< "$place")))" \
      +repage -depth 8 rgb:-
  done | md5sum | cut -d' ' -f1
}
e2e_on_failure() {
  echo "--- the pet's tree:"; msaa_tree QUIBBLONfrmMain || true
  echo "--- focus: $(msaa_focus QUIBBLONfrmMain); active $(xdotool getactivewindow 2>&1), pet $pet_id"
  echo "--- what the listener heard:"; cat "$pet_events" || true
  screenshot "$win_shots/wine-keyboard-failed.png" || true
}

unfocused=$(buttons_look)
xdotool windowactivate --sync "$pet_id"
pet_active() { [ "$(xdotool getactivewindow)" = "$pet_id" ]; }
wait_for 5 pet_active
focus_on_window() { [ "$(msaa_focus QUIBBLONfrmMain)" = $'client\tQUIBBLON' ]; }
wait_for 5 focus_on_window
[ "$(buttons_look)" = "$unfocused" ] || fail "a ring shows before any key was used"
focused() { [ "$(msaa_focus QUIBBLONfrmMain)" = $'push button\t'"$1" ]; }
for name in Quit Reset Feed Beat 'Clean up poop' Quit; do
  xdotool key Tab
  wait_for 5 focused "$name"
done
xdotool key shift+Tab
wait_for 5 focused 'Clean up poop'
for step in 1 2 3; do xdotool key Tab; done
wait_for 5 focused Feed
msaa_has QUIBBLONfrmMain $'^1\tpush button\tFeed\t\t\tfocusable,focused\tPress$' || fail "FEED is not told to be focused"
ring_shows() { [ "$(buttons_look)" != "$unfocused" ]; }
wait_for 5 ring_shows
screenshot "$win_shots/wine-keyboard-focus-ring.png"

# Space on FEED: Nibbet eats. He may stop to talk just as the key goes, and FEED then rightly does
# nothing; Space is pressed again once he walks.
fed=no
for try in 1 2 3; do
  wait_for 20 stage_says 'Nibbet is walking'
  heard=$(heard_lines)
  xdotool key space
  answered() { heard_since "$heard" descriptionchange 'Nibbet is (eating a sweet|stands and talks)'; }
  wait_for 5 answered
  heard_since "$heard" descriptionchange 'Nibbet is eating a sweet' && fed=yes && break
  echo "Nibbet stopped to talk as Space went; pressing it again"
done
[ "$fed" = yes ] || fail "Space never fed Nibbet"

for keys in Menu shift+F10; do
  xdotool key "$keys"
  wait_for 5 menu_open
  screenshot "$win_shots/wine-keyboard-menu-$keys.png"
  xdotool key Escape
  wait_for 5 menu_closed
done
echo "ok: Tab and Shift+Tab walk the buttons in order, the ring follows the keyboard, Space feeds, the menu opens"
