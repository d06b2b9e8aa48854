#!/usr/bin/env bash
# The pointer moving between the desktop's background and other programs' windows does not wake
# the pet: only its own windows' events reach it.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
start_pet
start_background xmessage -geometry 200x100+10+10 "another program"
wait_for 10 xdotool search --onlyvisible --class Xmessage

# event_thread_sleeps: how often the thread that reads the pet's X connection has slept and woken.
event_thread_sleeps() {
  local task
  for task in /proc/"$pet_pid"/task/*; do
    if [ "$(cat "$task/comm")" = QXcbEventQueue ]; then
      awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status"
      return 0
    fi
  done
  return 1
}
before=$(event_thread_sleeps) || fail "no X event thread in the pet"

# Forty times onto the other window and back out onto the bare background.
for _ in $(seq 1 40); do
  xdotool mousemove 100 50
  xdotool mousemove 700 700
done
# Then onto the pet, whose own crossing events it does read: they come after all of the above.
xdotool mousemove $((X + 70)) $((Y + 25))
wait_for 10 eval '[ "$(event_thread_sleeps)" -gt "$before" ]'
after=$(event_thread_sleeps)
echo "the pet's X event thread woke $((after - before)) times"
[ $((after - before)) -lt 10 ] || fail "eighty crossings elsewhere on the desktop woke the pet $((after - before)) times"
echo "ok: crossings elsewhere on the desktop leave the pet asleep"
