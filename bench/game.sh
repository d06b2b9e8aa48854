#!/usr/bin/env bash
# Measures the game during a round: its share of one processor core over 15 seconds, and its
# memory (resident and proportional set sizes) in the middle of the round.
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

smaps_kib() {
  awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/smaps_rollup"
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
start=$(date +%s.%N)
sleep "$seconds"
ticks_after=$(cpu_ticks "$pid")
end=$(date +%s.%N)
rss=$(smaps_kib "$pid" Rss)
pss=$(smaps_kib "$pid" Pss)
peak=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status")

awk -v t0="$ticks_before" -v t1="$ticks_after" -v hz="$hz" -v s0="$start" -v s1="$end" \
    -v rss="$rss" -v pss="$pss" -v peak="$peak" 'BEGIN {
  wall = s1 - s0
  cpu = (t1 - t0) / hz
  printf "Bonkadoo during a round (%.1f s measured)\n", wall
  printf "  CPU:  %.2f s of processor time = %.2f %% of one core (target: at most 0.5 %%)\n", cpu, 100 * cpu / wall
  printf "  RSS:  %.1f MiB (peak %.1f MiB)\n", rss / 1024, peak / 1024
  printf "  PSS:  %.1f MiB\n", pss / 1024
}'
