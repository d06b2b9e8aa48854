#!/usr/bin/env bash
# What Nibbet says reaches the registry as the bubble's name and text changes, and the stage is
# silent while nothing that shows changes: no event at a walking tick, a description event only
# with a new description. Fed four times (the fourth meal makes him fat), Nibbet speaks at one
# place of each walk to the left, one time in five, so he speaks within two minutes for all but one
# run in a thousand; the events of the whole run are counted against its walking ticks.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/a11ylib.sh"

start_display wm
start_a11y_bus
start_pet
wait_for 20 a11y_has Quibblon $'\tpush button\tFeed\t'
events=$pet_shots/a11y-pet-events.txt
start_a11y_listener Quibblon 280 "$events"

says() { a11y_has Quibblon $'\tanimation\tNibbet\'s stage\t'"$1"; }
for meal in 1 2 3 4; do
  wait_for 10 says 'Nibbet is walking\.'
  a11y_press Quibblon 'push button' Feed || fail "Feed's press action failed"
  wait_for 5 says 'Nibbet is eating'
done
wait_for 10 says 'Nibbet is walking\. He is fat\.'

spoken() { grep -q $'\tnotification\t.*JE SUIS FATTY' "$events"; }
wait_for 150 spoken
talk_over() { grep -A 1000 -m 1 'JE SUIS FATTY' "$events" | grep -q $'accessible-description\t.*Nibbet is walking'; }
wait_for 10 talk_over
kill "$a11y_listener_pid"
wait "$a11y_listener_pid" 2>/dev/null || true

grep -q $'object:text-changed:insert\tnotification\tJE SUIS FATTY\t.*\tJE SUIS FATTY' "$events" ||
  fail "the words did not reach the registry as a text change"
grep -q $'object:property-change:accessible-name\tnotification\tJE SUIS FATTY' "$events" ||
  fail "the words did not reach the registry as a name change"
grep -q $'object:state-changed:showing\tnotification\tJE SUIS FATTY\t1' "$events" ||
  fail "the bubble did not show to the registry"

# Every description event brings a description unlike the one before it.
descriptions=$(grep $'accessible-description' "$events" | cut -f 6)
repeats=$(uniq -d <<< "$descriptions" | wc -l)
[ "$repeats" -eq 0 ] || fail "a description was announced again unchanged: $(uniq -d <<< "$descriptions")"
# From the fat pet's first walking step to his words he only walked: nothing at all was announced.
walk_events=$(awk '/He is fat\. One dropping/ && !from { from = NR } /JE SUIS FATTY/ && from { print NR - from - 1; exit }' "$events")
[ "$walk_events" -eq 0 ] || fail "$walk_events events while Nibbet only walked"
walk_from=$(grep -m 1 $'accessible-description\t.*Nibbet is walking\. He is fat' "$events" | cut -f 1)
walk_to=$(grep -m 1 'JE SUIS FATTY' "$events" | cut -f 1)
walk_ticks=$(awk -v a="$walk_from" -v b="$walk_to" 'BEGIN { printf "%d", (b - a) * 5 }')
seconds=$(tail -n 1 "$events" | cut -f 1)
ticks=$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 5 }')
stage_events=$(grep -Ec $'\t(animation|notification)\t' "$events" || true)
description_events=$(grep -c . <<< "$descriptions" || true)
talks=$(grep -c $'object:state-changed:showing\tnotification\t[^\t]*\t1' "$events" || true)
echo "over ${seconds}s (about $ticks ticks of the behaviour clock): $stage_events events from the stage," \
  "$description_events description changes, $talks talks; the fat walk before the words:" \
  "$(awk -v a="$walk_from" -v b="$walk_to" 'BEGIN { printf "%.1f", b - a }')s, about $walk_ticks ticks, 0 events"
# Four meals (start and end), a dropping, fatness, each talk's start and end: a few dozen at most.
[ "$stage_events" -le $((40 + 8 * talks)) ] || fail "$stage_events events: the stage announces more than what shows"
echo "ok: the words reach the registry, and the stage is silent between changes"
