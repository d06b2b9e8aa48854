#!/usr/bin/env bash
# Bonkadoo.exe read and played through MSAA from another process, as a Windows screen reader
# does: the buttons are push buttons with the default action Press, the unseen Command3 holds the
# focus first, no hidden target is there, each caption comes just before the number it labels, and
# a round is played by default actions alone: Start Game, then the one shown target, a push button
# named by what it is and scores, whose default action scores its points; End Game clears it.
. "$(dirname "$0")/wingamelib.sh" "$1" "$2" "$3"
msaa=${4:?usage: $0 BUILD_DIR Bonkadoo.exe game_probe.exe MSAA_PROBE}
[ -f "$msaa" ] || fail "the probe $msaa is missing"
. "$(dirname "$0")/winmsaalib.sh"
start_display wm
fresh_prefix
start_game
e2e_on_failure() { echo "--- the game's tree:"; msaa_tree BonkadoofrmMain || true; }

wait_for 10 game_focused
tree=$(msaa_tree BonkadoofrmMain)
echo "$tree"
grep -q $'^0\tclient\tBonkadoo\t' <<< "$tree" || fail "the window's object is not the client area Bonkadoo"
for name in 'Start Game' 'End Game' Command3; do
  grep -Eq $'^1\tpush button\t'"$name"$'\t\t\t[^\t]*\tPress$' <<< "$tree" || fail "no push button \"$name\" to press"
done
grep -Eq $'^1\tpush button\tCommand3\t\t\tfocusable,focused\t' <<< "$tree" || fail "Command3 does not hold the focus"
targets() { msaa_tree BonkadoofrmMain | grep -E $'^1\tpush button\t[^\t]+, [0-9]+ points?\t'; }
[ -z "$(targets || true)" ] || fail "targets are there while none shows: $(targets)"
texts=$(grep $'^1\ttext\t' <<< "$tree" | cut -f 3)
grep -A1 -x '  TIME LEFT' <<< "$texts" | tail -1 | grep -qx 0 || fail "TIME LEFT does not come just before its number"
grep -A1 -x ' SCORE' <<< "$texts" | tail -1 | grep -qx 0 || fail "SCORE does not come just before its number"

# The numbers, as the texts just after their captions.
number_after() { msaa_tree BonkadoofrmMain | grep $'^1\ttext\t' | cut -f 3 | grep -A1 -x "$1" | tail -1; }
msaa_press BonkadoofrmMain 'Start Game' || fail "Start Game's default action failed"
one_target() { [ "$(targets | wc -l)" -eq 1 ]; }
wait_for 5 one_target
# A hit scores from the round's first clock step on.
counting() { [ "$(number_after '  TIME LEFT')" -lt 20 ]; }
wait_for 5 counting
target=$(targets | cut -f 3)
points=$(sed -E 's/.*, ([0-9]+) points?/\1/' <<< "$target")
[ "$(number_after ' SCORE')" = 0 ] || fail "the score is $(number_after ' SCORE') before the hit"
msaa_press BonkadoofrmMain "$target" || fail "the default action of \"$target\" failed"
scored() { [ "$(number_after ' SCORE')" = "$points" ]; }
wait_for 5 scored
wait_for 5 one_target
echo "hit \"$target\": the score reads $(number_after ' SCORE')"
msaa_press BonkadoofrmMain 'End Game' || fail "End Game's default action failed"
no_target() { [ -z "$(targets || true)" ]; }
wait_for 5 no_target
echo "ok: Bonkadoo played by default actions: \"$target\" scored $points"
