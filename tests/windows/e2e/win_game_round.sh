#!/usr/bin/env bash
# Bonkadoo.exe under wine, played: it opens idle with the unseen Command3 focused, where Space and
# Enter add 5 and Tab walks Command3, Command1, Command2; the controls bear the Qt window's names,
# each caption just before the number it labels; a round shows one target, named by what it is and
# scores, scores each hit on it and sleeps between its clock steps; End Game clears the round;
# closing the window in the middle of a round ends the program.
. "$(dirname "$0")/wingamelib.sh" "$1" "$2" "$3"
send_close_request=${4:?usage: $0 BUILD_DIR Bonkadoo.exe game_probe.exe SEND_CLOSE_REQUEST}
start_display wm
fresh_prefix
start_game

state_is Label1 0 Label4 0 Label6 0 Label5 Label5 shown "" Command1 enabled Command2 enabled focus Command3 ||
  fail "the game does not open idle with Command3 focused: $(describe_state)"

# What the system's accessibility reads: the buttons by their texts, each caption directly before
# the number it labels, no hidden target.
expected_controls=$(printf '%s\n' "Command3=Command3" "Command1=Start Game" "Command2=End Game" \
  "Label2=  TIME LEFT" "Label1=0" "Label3= SCORE" "Label4=0" "Label5=Label5" "Label6=0")
controls=$(shown_controls)
[ "$controls" = "$expected_controls" ] || fail "the shown controls in their order are:
$controls
expected:
$expected_controls"

wait_for 10 game_focused
# The keys, pressed one after the other from the opening: the focus they leave and the score.
keys=(
  "space Command3 5"
  "Return Command3 10"
  "Tab Command1 10"
  "Tab Command2 10"
  "Tab Command3 10"
  "shift+Tab Command2 10"
  "shift+Tab Command1 10"
  "shift+Tab Command3 10"
)
for case in "${keys[@]}"; do
  read -r key focus score <<<"$case"
  xdotool key "$key"
  ( wait_for 10 state_is focus "$focus" Label4 "$score" Label6 "$score" ) ||
    fail "after $key, expected the focus on $focus and the score $score: $(describe_state)"
done

# A round: the score starts at 0 with one target shown, and each hit on it adds its points.
click_button 1
wait_for 10 state_is Label4 0 Label5 yes Command1 disabled
read_state
[[ "${game[Label1]}" =~ ^(20|19)$ ]] || fail "the round starts at ${game[Label1]}"
for hit in 1 2 3; do
  read_state
  [[ "${game[shown]}" =~ ^[0-9]+$ ]] || fail "before hit $hit the shown targets are '${game[shown]}'"
  target=${game[shown]}
  name=$(shown_controls | sed -n "s/^Image$target=//p")
  [ "$name" = "${target_names[target - 1]}" ] || fail "Image$target is named '$name'"
  expected=$((${game[Label4]} + ${target_points[target - 1]}))
  click_target "$target"
  ( wait_for 10 state_is Label4 "$expected" Label6 "$expected" ) ||
    fail "hit $hit on Image$target, expected the score $expected: $(describe_state)"
done

# Between the clock's steps the game sleeps: over three steps it uses no measurable processor time
# (a polling wait would take a whole processor).
read_state
from=${game[Label1]}
[ "$from" -ge 5 ] || fail "too little of the round is left to measure (${from}s)"
ticks_before=$(cpu_ticks "$game_pid")
started=$(date +%s%N)
wait_for 10 state_is Label1 $((from - 3))
ticks=$(($(cpu_ticks "$game_pid") - ticks_before))
elapsed_ticks=$((($(date +%s%N) - started) * $(getconf CLK_TCK) / 1000000000))
echo "processor time over three clock steps: $ticks of $elapsed_ticks ticks"
[ $((ticks * 50)) -le "$elapsed_ticks" ] || fail "the game used $ticks of $elapsed_ticks ticks while the round waited"

# End Game clears the round at once.
click_button 2
( wait_for 10 state_is Label1 0 Label4 0 Label6 0 Label5 "" shown "" Command1 enabled ) ||
  fail "End Game left: $(describe_state)"

# Closed in the middle of a round, the program ends.
click_button 1
wait_for 10 state_is Label5 yes Command1 disabled
"$send_close_request" "$game_id"
wait_for 20 process_gone "$game_pid"
wait_for 10 game_window_gone
echo "PASS: opens focused on Command3, keys, hits, a sleeping clock, End Game and closing mid-round"
