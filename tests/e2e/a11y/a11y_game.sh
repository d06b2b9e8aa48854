#!/usr/bin/env bash
# Bonkadoo read and played through the registry: the buttons are push buttons, the unseen Command3
# holds the focus first, no hidden target is exposed, the captions label their numbers, and a
# round is played by accessible actions alone: Start Game, then the one shown target, named by what
# it is and scores, whose press scores its points.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/a11ylib.sh"

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
out=$build/e2e
mkdir -p "$out"

start_display wm
start_a11y_bus
start_background "$build/game/Bonkadoo"
wait_for 20 a11y_has Bonkadoo $'\tpush button\tStart Game\t'
tree=$(a11y_tree Bonkadoo)
echo "$tree" > "$out/a11y-game-tree.txt"
echo "$tree"
for name in 'Start Game' 'End Game' Command3; do
  grep -q $'\tpush button\t'"$name"$'\t.*Press' <<< "$tree" || fail "no push button \"$name\""
done
targets() { a11y_tree Bonkadoo | grep -E $'\tpush button\t[^\t]+, [0-9]+ points?\t'; }
[ -z "$(targets || true)" ] || fail "targets are exposed while none shows: $(targets)"
grep -Eq $'\tpush button\tCommand3\t[^\t]*\t[^\t]*focused' <<< "$tree" || fail "Command3 does not hold the focus"
grep -Eq $'\tlabel\t0\t.*labelled-by:TIME LEFT' <<< "$tree" || fail "TIME LEFT does not label its number"
grep -Eq $'\tlabel\t0\t.*labelled-by:SCORE' <<< "$tree" || fail "SCORE does not label its number"

# The score, as the number SCORE labels.
score() { a11y_tree Bonkadoo | grep -E $'\tlabel\t[0-9]+\t.*labelled-by:SCORE' | cut -f 3; }
time_left() { a11y_tree Bonkadoo | grep -E $'\tlabel\t[0-9]+\t.*labelled-by:TIME LEFT' | cut -f 3; }
a11y_press Bonkadoo 'push button' 'Start Game' || fail "Start Game's press action failed"
one_target() { [ "$(targets | wc -l)" -eq 1 ]; }
wait_for 5 one_target
# A hit scores from the round's first clock step on.
counting() { [ "$(time_left)" -lt 20 ]; }
wait_for 5 counting
target=$(targets | cut -f 3)
points=$(sed -E 's/.*, ([0-9]+) points?/\1/' <<< "$target")
[ "$(score)" = 0 ] || fail "the score is $(score) before the hit"
a11y_press Bonkadoo 'push button' "$target" || fail "the press on \"$target\" failed"
scored() { [ "$(score)" = "$points" ]; }
wait_for 5 scored
wait_for 5 one_target
echo "hit \"$target\": the score reads $(score)"
a11y_press Bonkadoo 'push button' 'End Game' || fail "End Game's press action failed"
no_target() { [ -z "$(targets || true)" ]; }
wait_for 5 no_target
echo "ok: Bonkadoo played by accessible actions: \"$target\" scored $points"
