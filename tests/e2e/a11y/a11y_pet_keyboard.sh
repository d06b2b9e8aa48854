#!/usr/bin/env bash
# Without a mouse: once the pet window has the focus, Tab reaches QUIT, RESET, FEED, BEAT and CLEAN
# UP POOP in turn, a ring shows on the focused button only after a key was used, Space presses it
# (FEED: Nibbet eats), and the menu key or Shift+F10 opens the popup menu.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/a11ylib.sh"

start_display wm
start_a11y_bus
start_pet
wait_for 20 a11y_has Quibblon $'\tpush button\tFeed\t'

# The five buttons' look, their places in the window (the stage between them is left out: the pet
# walks there). Any ring on any of them changes it.
buttons_look() {
  local shot=$pet_temp/shot.png place
  import -silent -window root "$shot"
  for place in 10x10+18+65 10x10+114+65 16x16+40+136 16x16+62+142 16x16+84+137; do
    convert "$shot" -crop "${place%%+*}+$((X + $(cut -d+ -f2 <<< "$place")))+$((Y + $(cut -d+ -f3 <<< "$place")))" \
      +repage -depth 8 rgb:-
  done | md5sum | cut -d' ' -f1
}
unfocused=$(buttons_look)
xdotool windowactivate --sync "$pet_id"
pet_active() { [ "$(xdotool getactivewindow)" = "$pet_id" ]; }
wait_for 5 pet_active
[ "$(buttons_look)" = "$unfocused" ] || fail "a ring shows before any key was used"

focused() { a11y_has Quibblon $'\tpush button\t'"$1"$'\t[^\t]*\t[^\t]*focused'; }
for name in Quit Reset Feed Beat 'Clean up poop' Quit; do
  xdotool key Tab
  wait_for 5 focused "$name"
done
for step in 1 2; do xdotool key Tab; done
wait_for 5 focused Feed
ring_shows() { [ "$(buttons_look)" != "$unfocused" ]; }
wait_for 5 ring_shows
screenshot "$pet_shots/a11y-pet-focus-ring.png"

# The stage's own words tell what Space did, heard as a screen reader hears them: Nibbet eats
# once Space has pressed FEED. He may stop to talk just as the key goes, and FEED then rightly does
# nothing; Space is pressed again once he walks.
events=$pet_temp/a11y-events.txt
start_a11y_listener Quibblon 60 "$events"
e2e_on_failure() {
  echo "--- the pet's tree:"; a11y_tree Quibblon || true
  echo "--- active window $(xdotool getactivewindow 2>&1), focus $(xdotool getwindowfocus 2>&1), pet $pet_id"
  echo "--- what the registry heard:"; cat "$events"
  screenshot "$pet_shots/a11y-pet-keyboard-failed.png" || true
}
says() { a11y_has Quibblon $'\tanimation\tNibbet\'s stage\t'"$1"; }
told_since() { tail -n +"$(($1 + 1))" "$events" | grep -q $'accessible-description\t.*'"$2"; }
fed=no
for try in 1 2 3; do
  wait_for 10 says 'Nibbet is walking'
  heard=$(wc -l < "$events")
  xdotool key space
  answered() { told_since "$heard" 'Nibbet is eating a sweet' || told_since "$heard" 'Nibbet stands and talks'; }
  wait_for 5 answered
  told_since "$heard" 'Nibbet is eating a sweet' && fed=yes && break
  echo "Nibbet stopped to talk as Space went; pressing it again"
done
[ "$fed" = yes ] || fail "Space never fed Nibbet"

# The menu from the keyboard, each way, closed again with Escape.
menu_closed() { ! menu_open; }
for keys in Menu shift+F10; do
  xdotool key "$keys"
  wait_for 5 menu_open
  screenshot "$pet_shots/a11y-pet-menu-$keys.png"
  xdotool key Escape
  wait_for 5 menu_closed
done
echo "ok: Tab walks the buttons in order, the ring follows the keyboard, Space feeds, the menu opens"
