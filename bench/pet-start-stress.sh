#!/usr/bin/env bash
# Starts the pet again and again as a bare X session starts it, with no session bus (none named,
# none at $XDG_RUNTIME_DIR/bus), while two busy processes keep the machine's cores loaded, and ends
# every start with QUIT. Each start has to show its window and its icon in the classic tray
# (trayer) within the deadline, and QUIT has to end it with status 0 within the deadline too. A
# start that does not fails: the stacks of its threads are kept in BUILD_DIR/e2e (with gdb, where
# installed), a window that is late is told from one that never shows (half a minute more), and
# the start is killed. A dbus-launch first in PATH notes every attempt of libdbus to autolaunch a
# bus (it falls back on PATH where /usr/bin/dbus-launch is absent). Reports the time until the
# window showed its stage (polled on the screen, so to within a poll), the failed starts, the
# autolaunches and the sanitizers' reports of a sanitizer build (LSAN_OPTIONS as the tests set
# it). Exits non-zero if any start failed.
#   bench/pet-start-stress.sh [BUILD_DIR] [STARTS] [DEADLINE_SECONDS]
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
starts=${2:-200}
deadline=${3:-5}
. "$top/tests/e2e/lib.sh"
. "$top/tests/e2e/pet/petlib.sh" "$build"
[ -x "$pet_program" ] || fail "no $pet_program: cmake --build $build --target Quibblon"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/sanitizers/lsan.supp}

pet_pid=
# The pet of an unfinished start, and whatever it started, go too.
stop_pet() {
  [ -n "$pet_pid" ] || return 0
  local child
  for child in $(ps -o pid= --ppid "$pet_pid" 2>/dev/null); do kill -KILL "$child" 2>/dev/null || true; done
  kill -KILL "$pet_pid" 2>/dev/null || true
  wait "$pet_pid" 2>/dev/null || true
  pet_pid=
}
trap 'stop_pet; pet_cleanup' EXIT

mkdir -p "$pet_temp/bin"
cat > "$pet_temp/bin/dbus-launch" <<EOF
#!/bin/sh
echo "\$*" >> "$pet_temp/autolaunched"
exit 1
EOF
chmod +x "$pet_temp/bin/dbus-launch"
mkdir -m 700 "$pet_temp/runtime"

# within SECONDS COMMAND...: as wait_for, but a timeout only makes it fail.
within() {
  local limit=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$limit" ] || return 1
    sleep 0.05
  done
}

now_us() { echo "${EPOCHREALTIME/./}"; }

# keep_stacks RUN: the threads' stacks of a hung start, and the processes it started.
keep_stacks() {
  local file=$pet_shots/start-stress-hung-$1.txt
  { echo "pet $pet_pid, children: $(ps -o pid=,args= --ppid "$pet_pid" 2>/dev/null)"
    if command -v gdb >/dev/null; then
      gdb -p "$pet_pid" -batch -ex 'thread apply all bt 30' 2>/dev/null | grep -E '^(Thread|#)'
    fi; } > "$file"
  echo "    stacks kept in $file"
}

# start_once RUN: sets result to the ms until the stage showed, or to what failed.
start_once() {
  local began ended status=0
  began=$(now_us)
  env -u DBUS_SESSION_BUS_ADDRESS "XDG_RUNTIME_DIR=$pet_temp/runtime" "PATH=$pet_temp/bin:$PATH" \
    bash -c 'cd "$1" && exec "$2" 2>> "$3"' start "$pet_temp/cwd" "$pet_program" "$pet_temp/stderr-$1" &
  pet_pid=$!
  if ! within "$deadline" pet_painted; then
    keep_stacks "$1"
    # Late or hung: a start that still shows its window within half a minute only came late.
    if within 30 pet_painted; then
      result="no window within ${deadline}s, shown after $((($(now_us) - began) / 1000)) ms"
    else
      result="no window within ${deadline}s nor half a minute later: hung"
    fi
    stop_pet; return
  fi
  ended=$(now_us)
  if ! within "$deadline" tray_icon; then
    result="no tray icon"; keep_stacks "$1"; stop_pet; return
  fi
  eval "$(xdotool getwindowgeometry --shell "$(pet_window)")"
  click_window 22 69
  if ! within "$deadline" process_gone "$pet_pid"; then
    result="QUIT did not end it"; keep_stacks "$1"; stop_pet; return
  fi
  wait "$pet_pid" || status=$?
  pet_pid=
  if [ "$status" = 0 ]; then result=$(((ended - began) / 1000)); else result="status $status"; fi
}

stats() {
  sort -n | awk '{v[NR] = $1} END {if (NR) printf "min %d, median %d, 95th %d, max %d ms", v[1], v[int((NR + 1) / 2)], v[int(NR * 0.95 + 0.999)], v[NR]}'
}

start_display wm tray
start_background sh -c 'exec yes > /dev/null'
start_background sh -c 'exec yes > /dev/null'
echo "pet: $pet_program"
echo "machine: $(nproc) cores, two busy processes beside the pet, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
[ ! -x /usr/bin/dbus-launch ] ||
  echo "note: /usr/bin/dbus-launch exists and runs before the one in PATH: autolaunches are not counted"

frames=(); failures=0
for run in $(seq 1 "$starts"); do
  start_once "$run"
  if [[ $result =~ ^[0-9]+$ ]]; then
    frames+=("$result")
  else
    failures=$((failures + 1))
    echo "  start $run: $result"
  fi
  if [ $((run % 20)) = 0 ] || [ "$run" = "$starts" ]; then
    echo "  $run/$starts: $(printf '%s\n' "${frames[@]}" | stats), $failures failed, load $(cut -d' ' -f1 /proc/loadavg)"
  fi
done

autolaunches=0
[ ! -e "$pet_temp/autolaunched" ] || autolaunches=$(wc -l < "$pet_temp/autolaunched")
reported=$(grep -l -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$pet_temp"/stderr-* 2>/dev/null || true)
reports=$(grep -c . <<< "$reported" || true)
echo
echo "starts: $starts, each within ${deadline}s: $((starts - failures)), failed: $failures"
echo "window shown after: $(printf '%s\n' "${frames[@]}" | stats)"
echo "autolaunches of a session bus: $autolaunches"
echo "starts with a sanitizer report: $reports"
if [ "$reports" != 0 ]; then
  cp "$(head -n 1 <<< "$reported")" "$pet_shots/start-stress-sanitizer-report.txt"
  echo "  the first kept in $pet_shots/start-stress-sanitizer-report.txt"
fi
[ "$failures" = 0 ] && [ "$autolaunches" = 0 ] && [ "$reports" = 0 ]
