#!/usr/bin/env bash
# Read as a screen reader reads it, the pet is five push buttons named by their words and a stage
# that says what shows; pressing Feed through its accessible action feeds Nibbet as a click does
# (the candy shows and the stage says he eats); the window never took the focus at its start.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/a11ylib.sh"

start_display wm
start_a11y_bus
start_background xmessage -name e2e-focus-holder -geometry 200x60+0+0 "holds the focus"
holder_active() { xdotool getactivewindow getwindowname | grep -q '^e2e-focus-holder$'; }
wait_for 10 holder_active
start_pet
wait_for 20 a11y_has Quibblon $'\tpush button\tFeed\t'
holder_active || fail "the pet took the focus at its start"

tree=$(a11y_tree Quibblon)
echo "$tree" > "$pet_shots/a11y-pet-tree.txt"
echo "$tree"
for name in Feed Beat 'Clean up poop' Reset Quit; do
  grep -Eq $'\tpush button\t'"$name"$'\t[^\t]*\t[^\t]*showing[^\t]*\tPress' <<< "$tree" ||
    fail "no shown push button \"$name\" with a press action"
done
[ "$(grep -c $'\tpush button\t' <<< "$tree")" -eq 5 ] || fail "not exactly five push buttons"
grep -q $'\tanimation\tNibbet\'s stage\tNibbet is walking\. The stage is clean\.' <<< "$tree" ||
  fail "no stage saying that Nibbet walks"
grep -q $'\tframe\tQUIBBLON\t' <<< "$tree" || fail "the pet window is no window (frame) named QUIBBLON"
grep -q $'\tfiller\t' <<< "$tree" && fail "an unnamed filler is left in the tree"

candy_shown() { [ "$(ink_pixels_in 5 40 15 20)" -gt 20 ]; }
! candy_shown || fail "something lies on the candy's place before Feed"
a11y_press Quibblon 'push button' Feed || fail "Feed's press action failed"
wait_for 5 candy_shown
wait_for 5 a11y_has Quibblon $'\tanimation\tNibbet\'s stage\tNibbet is eating a sweet\.'
screenshot "$pet_shots/a11y-pet-feed.png"
echo "ok: five named push buttons and the stage; Feed's action feeds Nibbet; the focus stayed put"
