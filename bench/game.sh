#!/usr/bin/env bash
# Measures the game during a round: its share of one processor core over 15 seconds, and its
# memory in the middle of the round: resident (RSS), proportional (PSS) and unique (USS) set
# sizes. PSS moves with whatever else on the machine shares Qt; USS, the pages only the game
# holds, compares from run to run.
# Usage: bench/game.sh [BUILD_DIR]   (default: ./build, or $BUILD_DIR)
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-$top/build}}
. "$top/tests/e2e/lib.sh"

program=$build/game/Bonkadoo
[ -x "$program" ] || fail "no $program; build first (scripts/build)"
seconds=15

cpu_ticks() {
  # utime and stime, fields 14 and 15; the program's name holds no spaces.
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Nanoseconds on a processor, summed over the program's threads: exact, where the clock-tick
# counts of /proc/<pid>/stat are samples taken at the scheduler's ticks.
cpu_nanoseconds() {
  cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

smaps_kib() {
  awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/smaps_rollup"
}

# The unique set size: the pages no other process shares.
uss_kib() {
  awk '$1 == "Private_Clean:" || $1 == "Private_Dirty:" { sum += $2 } END { print sum }' "/proc/$1/smaps_rollup"
}

painted() {
  local shot
  shot=$(mktemp --suffix=.png)
  import -window "$1" "$shot"
  local colours
  colours=$(identify -format %k "$shot")
  rm -f "$shot"
  [ "$colours" -gt 8 ]
}

start_display
start_background "$program"
pid=$last_pid
wait_for 20 window_id '^Bonkadoo$'
wid=$(window_id '^Bonkadoo$')
wait_for 10 painted "$wid"

xdotool mousemove --window "$wid" 96 348 click 1
# Let the click and the first repaint pass before measuring the steady round.
sleep 1
hz=$(getconf CLK_TCK)
ticks_before=$(cpu_ticks "$pid")
ns_before=$(cpu_nanoseconds "$pid")
start=$(date +%s.%N)
sleep "$seconds"
ticks_after=$(cpu_ticks "$pid")
ns_after=$(cpu_nanoseconds "$pid")
end=$(date +%s.%N)
rss=$(smaps_kib "$pid" Rss)
pss=$(smaps_kib "$pid" Pss)
uss=$(uss_kib "$pid")
peak=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status")

awk -v t0="$ticks_before" -v t1="$ticks_after" -v hz="$hz" -v s0="$start" -v s1="$end" \
    -v n0="$ns_before" -v n1="$ns_after" -v rss="$rss" -v pss="$pss" -v uss="$uss" -v peak="$peak" 'BEGIN {
  wall = s1 - s0
  cpu = (t1 - t0) / hz
  printf "Bonkadoo during a round (%.1f s measured)\n", wall
  printf "  CPU:  %.2f s of processor time = %.2f %% of one core (target: at most 0.5 %%)\n", cpu, 100 * cpu / wall
  printf "        exact: %.1f ms = %.3f %% of one core\n", (n1 - n0) / 1e6, 100 * (n1 - n0) / 1e9 / wall
  printf "  RSS:  %.1f MiB (peak %.1f MiB)\n", rss / 1024, peak / 1024
  printf "  PSS:  %.1f MiB\n", pss / 1024
  printf "  USS:  %.1f MiB\n", uss / 1024
}'

# End Game + Start Game over and over inside one round's wait: memory must stay flat. The
# keyboard is far quicker than the pointer: Start Game's click left the focus on End Game
# (Start Game is disabled), so Space ends the round, Shift+Tab goes back to Start Game and
# Space starts a new round, which hands the focus to End Game again.
restarts_per_batch=10000
restart_keys=()
for _ in $(seq 1 500); do
  restart_keys+=(space shift+Tab space)
done

restart_batch() {
  local begin finish previous=-1
  begin=$(date +%s.%N)
  for _ in $(seq 1 $((restarts_per_batch / 500))); do
    xdotool key --delay 0 "${restart_keys[@]}"
  done
  # Done once the game has worked off the queued keys and its processor time stands still.
  while [ "$(cpu_nanoseconds "$pid")" != "$previous" ]; do
    previous=$(cpu_nanoseconds "$pid")
    sleep 0.5
  done
  finish=$(date +%s.%N)
  awk -v done="$1" -v s0="$begin" -v s1="$finish" -v rss="$(smaps_kib "$pid" Rss)" \
      -v pss="$(smaps_kib "$pid" Pss)" -v uss="$(uss_kib "$pid")" -v base="$rss" 'BEGIN {
    printf "after %d End Game + Start Game repetitions (this batch %.1f s): ", done, s1 - s0
    printf "RSS %.1f MiB (%+.1f MiB since the round), PSS %.1f MiB, USS %.1f MiB\n", rss / 1024, (rss - base) / 1024, pss / 1024, uss / 1024
  }'
}

restart_batch "$restarts_per_batch"
restart_batch $((2 * restarts_per_batch))
restart_batch $((3 * restarts_per_batch))
