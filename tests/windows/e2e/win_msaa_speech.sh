#!/usr/bin/env bash
# Nibbet's words reach a listener as a live region's change, once each time he talks, and the
# stage is silent while nothing that shows changes: no event at a walking tick, a description
# change only with a new description. Wine passes accessibility events to listeners inside the
# raising process only, so the pet's own listener (QUIBBLON_ACCESSIBILITY_LOG) writes what it
# hears, reading each named element back through MSAA as a screen reader would. Fed four times
# (the fourth meal makes him fat) by FEED's default action, Nibbet speaks at one place of each walk
# to the left, one time in five. Then a walking minute (300 ticks of the rules' own clock, which
# cannot be sped up from outside) raises no description change but those of his talks.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
msaa=${3:?usage: $0 BUILD_DIR QUIBBLON.exe MSAA_PROBE}
[ -f "$msaa" ] || fail "the probe $msaa is missing"
. "$(dirname "$0")/winmsaalib.sh"
start_display wm
fresh_prefix
start_pet
e2e_on_failure() { echo "--- what the listener heard:"; cat "$pet_events" || true; }

for meal in 1 2 3 4; do
  wait_for 20 stage_says 'Nibbet is walking\.'
  msaa_press QUIBBLONfrmMain Feed || fail "FEED's default action failed"
  eating() { stage_says 'Nibbet is (eating|stands and talks)'; }
  wait_for 5 eating
done
talked() { grep -q $'^liveregionchanged\t' "$pet_events"; }
wait_for 150 talked
sleep 3
minute_from=$(heard_lines)
sleep 60
cat "$pet_events"

# Each live region's change names the bubble's words, read back as the element it names.
words=$(grep $'^liveregionchanged\t' "$pet_events" | head -1 | cut -f 4)
[ -n "$words" ] || fail "the live region's change names no words"
grep $'^liveregionchanged\t' "$pet_events" | cut -f 3 | grep -qvx 41 &&
  fail "a live region's change names something other than the words' text"
# Once each time he talks: as many as the stage's descriptions that begin a talk.
talks=$(grep $'^descriptionchange\t' "$pet_events" | grep -c $'\tNibbet stands and talks\.')
spoken=$(grep -c $'^liveregionchanged\t' "$pet_events")
[ "$spoken" -eq "$talks" ] || fail "$spoken live region changes for $talks talks"
grep $'^descriptionchange\t' "$pet_events" | grep $'\tNibbet stands and talks\.' | grep -qF "He says: $words" ||
  fail "the stage's description does not carry his words \"$words\""

# No description change that repeats the last: a walking tick that only moves him raises none.
repeats=$(grep $'^descriptionchange\t' "$pet_events" | cut -f 5 | uniq -d | wc -l)
[ "$repeats" -eq 0 ] || fail "description changes that changed nothing: $repeats"
minute=$(tail -n +"$((minute_from + 1))" "$pet_events" | grep $'^descriptionchange\t' || true)
changes=$(grep -c . <<< "$minute" || true)
minute_talks=$(grep -c $'\tNibbet stands and talks\.' <<< "$minute" || true)
[ "$changes" -le $((2 * minute_talks + 1)) ] ||
  fail "$changes description changes in a walking minute with $minute_talks talk(s):
$minute"
echo "ok: \"$words\" was heard $spoken time(s) for $talks talk(s); a walking minute raised $changes description change(s), for $minute_talks talk(s)"
