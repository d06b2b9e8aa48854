#!/usr/bin/env bash
# Where a walking tick's time goes: the pet and oneko side by side on a bare X server (openbox),
# first measured plainly (CPU from schedstat and sleeps, over one window), then sampled by perf
# (cpu-clock, which needs no hardware counters, with DWARF call stacks) over a second window.
# Each sample is put in the part of the first of its frames, counted from where the sample was
# taken outwards, that one of these patterns matches:
#   sending to the X server   writev, which also wakes the server
#   waiting on the X socket   xcb's poll: before each write, and for a reply (oneko asks the
#                             server where the pointer is every tick)
#   sleeping and waking       the event loop's ppoll (oneko's select): the sleep's end and start
#   rules                     the pet's rules
#   drawing                   copying pixels into the window's picture
#   sending the pixels        Qt's flush, or the stage's own PutImage, less the write
#   the window handlers       the pet window's own code around the rules and the drawing
#   Qt clocks and loop        Qt's timers, its event loop and its event delivery
#   the rest                  libraries' work not named above; all of oneko's own work and Xlib's
# The shares are of perf's samples (sampling adds to the cost it measures, so the CPU figures and
# the time per wake-up come from the plain window).
#   bench/pet-profile.sh [BUILD_DIR] [SECONDS]     (KEEP_SAMPLES=FILE keeps perf's call stacks there)
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-60}
. "$top/tests/e2e/lib.sh"
. "$top/bench/lib.sh"
bench_start oneko linux-perf
cmake -S "$top" -B "$build" >/dev/null || fail "cannot configure $build"
cmake --build "$build" --target Quibblon >/dev/null || fail "cannot build the pet"
perf record -e cpu-clock -o "$work/probe.data" -- true >/dev/null 2>&1 \
  || fail "perf cannot sample here (kernel.perf_event_paranoid is $(cat /proc/sys/kernel/perf_event_paranoid))"

start_display wm
start_background "$build/pet/window/Quibblon"; pet=$last_pid
start_background /usr/games/oneko; oneko=$last_pid
wait_for 20 eval "xdotool search --onlyvisible --class Quibblon | grep -q ."
xdotool mousemove 1000 700 # away from the pet, where the cat settles
sleep 2 # the first paints and the window manager's placing are not what is measured

declare -A ns0 sw0 ns1 sw1
for pid in $pet $oneko; do ns0[$pid]=$(cpu_ns "$pid"); sw0[$pid]=$(switches "$pid"); done
sleep "$seconds"
for pid in $pet $oneko; do ns1[$pid]=$(cpu_ns "$pid"); sw1[$pid]=$(switches "$pid"); done

perf record -q -e cpu-clock -F 20000 --call-graph dwarf,16384 -p "$pet,$oneko" -o "$work/perf.data" \
  -- sleep "$seconds" >/dev/null 2>&1 || fail "perf record failed"
perf script -F pid,ip,sym -i "$work/perf.data" 2>/dev/null >"$work/samples" || fail "perf script failed"
[ -z "${KEEP_SAMPLES:-}" ] || cp "$work/samples" "$KEEP_SAMPLES"

echo "== where a tick's time goes, bare X11: $seconds s plain, then $seconds s sampled"
for pid in $pet $oneko; do
  name=pet; [ "$pid" = "$oneko" ] && name=oneko
  awk -v name="$name" -v a="${ns0[$pid]}" -v b="${ns1[$pid]}" -v c="${sw0[$pid]}" -v d="${sw1[$pid]}" -v s="$seconds" \
    'BEGIN {printf "  %-6s CPU %.3f %% of a core, %.1f wake-ups/s, %.0f us a wake-up\n", name,
            100 * (b - a) / 1e9 / s, (d - c) / s, (b - a) / 1e3 / (d - c)}'
  awk -v want="$pid" '
    BEGIN {
      RS = ""; FS = "\n"
      n = split("sending to the X server|waiting on the X socket|sleeping and waking|rules|drawing|sending the pixels|the window handlers|Qt clocks and loop", label, "|")
      pattern[1] = "writev"
      pattern[2] = "^(__GI___poll|__poll|poll)$"
      pattern[3] = "ppoll|qt_safe_poll|select|nanosleep|pause"
      pattern[4] = "^sim::"
      pattern[5] = "StageScene::CopyInto|QBackingStore::(beginPaint|endPaint)"
      pattern[6] = "QBackingStore::flush|XWindowPixels::"
      pattern[7] = "^(frmMain|StageScene|SceneItem|ScenePicture|PictureBox|RidingClock)::"
      pattern[8] = "^(QTimerInfoList|QEventDispatcherUNIX|QCoreApplication|QApplication|QMetaObject|QObject|QTimer|QXcbConnection|QWindowSystemInterface|QtPrivate::)"
    }
    {
      split($1, head, " ")
      if (head[1] != want) next
      total++
      part = "the rest"
      for (f = 2; f <= NF && part == "the rest"; f++) {
        frame = $f
        sub(/^[ \t]*[0-9a-f]+ /, "", frame)
        sub(/\+0x[0-9a-f]+$/, "", frame)
        sub(/ \(inlined\)$/, "", frame)
        for (p = 1; p <= n; p++) if (frame ~ pattern[p]) { part = label[p]; break }
      }
      count[part]++
    }
    END {
      if (total == 0) { print "    no samples"; exit }
      for (p = 1; p <= n; p++) if (count[label[p]] > 0) printf "    %-26s %5.1f %%\n", label[p], 100 * count[label[p]] / total
      printf "    %-26s %5.1f %%   (%d samples)\n", "the rest", 100 * count["the rest"] / total, total
    }' "$work/samples"
done
