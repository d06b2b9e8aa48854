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

# The stage's own words tell what Space did: he walks first (he may be standing to talk just
# then), and eats once Space has pressed FEED.
says() { a11y_has Quibblon $'\tanimation\tNibbet\'s stage\t'"$1"; }
wait_for 10 says 'Nibbet is walking'
xdotool key space
wait_for 5 says 'Nibbet is eating a sweet'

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
