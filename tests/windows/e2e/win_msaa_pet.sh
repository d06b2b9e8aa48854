#!/usr/bin/env bash
# The pet window read through MSAA from another process, as a Windows screen reader reads it: the
# five round buttons are push buttons named by their words with the default action Press, each
# cut to its circle (a point between them is not theirs), and the stage is an animation named
# "Nibbet's stage" whose description tells what shows. FEED's default action makes Nibbet eat:
# the stage's description says so, and a listener hears the description change.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
msaa=${3:?usage: $0 BUILD_DIR QUIBBLON.exe MSAA_PROBE}
[ -f "$msaa" ] || fail "the probe $msaa is missing"
. "$(dirname "$0")/winmsaalib.sh"
start_display wm
fresh_prefix
start_pet
e2e_on_failure() {
  echo "--- the pet's tree:"; msaa_tree QUIBBLONfrmMain || true
  echo "--- what the listener heard:"; cat "$pet_events" || true
}

tree=$(msaa_tree QUIBBLONfrmMain)
echo "$tree"
grep -q $'^0\tclient\tQUIBBLON\t' <<< "$tree" || fail "the window's object is not the client area QUIBBLON"
for name in Feed Beat 'Clean up poop' Quit Reset; do
  grep -Eq $'^1\tpush button\t'"$name"$'\t\t\tfocusable\tPress$' <<< "$tree" || fail "no push button \"$name\" to press"
done
grep -Eq $'^1\tanimation\tNibbet\'s stage\tNibbet is [^\t]+\t\treadonly\t$' <<< "$tree" ||
  fail "no stage that tells what shows"
[ "$(grep -c $'^1\t' <<< "$tree")" -eq 6 ] || [ "$(grep -c $'^1\t' <<< "$tree")" -eq 7 ] ||
  fail "the window has other children than the buttons, the stage and the bubble's words"

# Where the screen reader points: FEED's middle is FEED, its bounding box's corner is not.
[ "$(wine "$msaa" point QUIBBLONfrmMain 48 144 2>/dev/null | tr -d '\r')" = $'push button\tFeed' ] ||
  fail "FEED's middle is not FEED"
[ "$(wine "$msaa" point QUIBBLONfrmMain 40 136 2>/dev/null | tr -d '\r')" != $'push button\tFeed' ] ||
  fail "FEED's bounding box's corner is FEED: the button is not cut to its circle"

# He may stop to talk just as the action goes, and FEED then rightly does nothing: it is done again
# once he walks.
fed=no
for try in 1 2 3; do
  wait_for 20 stage_says 'Nibbet is walking'
  heard=$(heard_lines)
  msaa_press QUIBBLONfrmMain Feed || fail "FEED's default action failed"
  answered() { heard_since "$heard" descriptionchange 'Nibbet is (eating a sweet|stands and talks)'; }
  wait_for 5 answered
  if heard_since "$heard" descriptionchange 'Nibbet is eating a sweet'; then
    fed=yes
    break
  fi
  echo "Nibbet stopped to talk as FEED was pressed; pressing it again"
done
[ "$fed" = yes ] || fail "FEED's default action never fed Nibbet"
stage_says 'Nibbet is eating a sweet' || stage_says 'Nibbet is walking' || fail "the stage's description is not told"
grep -E $'^descriptionchange\t' "$pet_events" | grep -q $'\tNibbet\'s stage\tNibbet is eating a sweet\.' ||
  fail "the listener heard no description change naming the stage"
echo "ok: five named push buttons and the stage; FEED's default action feeds Nibbet and is heard"
