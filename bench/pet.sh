#!/usr/bin/env bash
# Measures the pet under Xvfb (openbox and trayer running): the time from the program's start to
# its first painted frame, its CPU use and wake-ups over a minute of walking, and its memory once
# the tray icon, the menu and the sound have been loaded.
#   bench/pet.sh [BUILD_DIR] [SECONDS]     (SECONDS 0: the start-up only)
# Targets: first frame <= 45 ms, CPU <= 0.15 % of a core while walking, PSS <= 20 MB.
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-60}
. "$top/tests/e2e/lib.sh"

work=$(mktemp -d)
bench_cleanup() { e2e_cleanup; rm -rf "$work"; }
trap bench_cleanup EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"

g++ -O2 -o "$work/first-frame" "$top/bench/pet-first-frame.cpp" -lX11 || fail "cannot build the frame probe"
start_display wm tray

# The window opens centred on the 1024 x 768 screen, so its stage's top right lies at (542, 359).
first_frames=()
for run in 1 2 3 4 5; do
  read -r pid ms < <("$work/first-frame" 542 359 6a6a62 "$build/pet/window/Quibblon")
  e2e_pids+=("$pid")
  [ "$ms" != timeout ] || fail "the pet never painted its stage"
  first_frames+=("$ms")
  if [ "$run" -lt 5 ]; then
    kill "$pid"
    wait_for 10 eval "! kill -0 $pid"
  fi
done
echo "first painted frame (ms, five starts): ${first_frames[*]}"
[ "$seconds" -gt 0 ] || exit 0

# Load what a day's use loads: the menu (opened and closed) and the click sound (CLEAN UP POOP).
xdotool mousemove $((442 + 70)) $((299 + 25)) click 3
sleep 0.5
xdotool key Escape
xdotool mousemove $((442 + 92)) $((299 + 145)) click 1
xdotool mousemove 10 10

# Nanoseconds on a CPU, summed over the program's threads (finer than the clock ticks of stat).
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{n += $1} END {printf "%d\n", n}'; }
switches() {
  cat /proc/"$pid"/task/*/status | awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {n += $2} END {print n}'
}
ns0=$(cpu_ns); switches0=$(switches); t0=$(date +%s.%N)
sleep "$seconds"
ns1=$(cpu_ns); switches1=$(switches); t1=$(date +%s.%N)
kill -0 "$pid" || fail "the pet died during the measurement"

awk -v ns="$((ns1 - ns0))" -v s0="$t0" -v s1="$t1" \
  'BEGIN {printf "CPU while walking: %.3f %% of a core over %.0f s\n", 100 * ns / 1e9 / (s1 - s0), s1 - s0}'
awk -v n="$((switches1 - switches0))" -v s0="$t0" -v s1="$t1" \
  'BEGIN {printf "wake-ups: %.1f per second (context switches of all threads)\n", n / (s1 - s0)}'
echo "threads: $(ls /proc/$pid/task | wc -l)"
[ -z "${PET_SMAPS:-}" ] || cp "/proc/$pid/smaps" "$PET_SMAPS"
awk '/^Rss:/ {rss = $2} /^Pss:/ {pss = $2} END {printf "memory: RSS %.1f MB, PSS %.1f MB\n", rss / 1024, pss / 1024}' \
  "/proc/$pid/smaps_rollup"
