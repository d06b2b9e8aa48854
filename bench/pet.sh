#!/usr/bin/env bash
# Measures the walking pet side by side with references, in one run under one Xvfb (openbox and
# trayer running): oneko (an Xlib cat, installed here from Debian); a bare Qt 6 Widgets program
# with the pet's two clocks (bench/bare-qt.cpp), once idle, once repainting a walking block as the
# pet's walk does, the plain Qt way, and once sending one request that does nothing on each tick
# (the least any Qt program that shows a change five times a second can cost); and the walking
# block sent by a program with no toolkit at all (bench/bare-xcb.cpp), the floor under any X
# program that does the pet's visible work. All of them run at the same time and are
# measured over the same windows, first on a bare X server, then with a compositing manager
# (xcompmgr), last in a Wayland session (weston with XWayland), where the pet runs through
# XWayland as it does by default and, beside it, natively. It reports
#   - CPU from /proc/PID/task/*/schedstat (nanoseconds on a CPU, all threads), % of one core;
#   - instructions per second (perf stat, user and kernel): unlike CPU time they hardly move with
#     what the other programs on the machine do to the caches, so they compare builds steadily;
#   - wake-ups per second: voluntary context switches of all threads (each is a sleep that a
#     wake-up ends; involuntary ones are preemptions by other programs and count the machine's
#     load, not the program's wake-ups);
#   - RSS, PSS and USS (private clean + private dirty) once the pet has opened its menu and played
#     its click;
#   - the first painted frame of the pet and of the bare Qt program (median of twenty starts each),
#     and the CPU each had used by then;
#   - how soon a fresh pet answers its first right click with its menu and its first click of a
#     care button (the click's sound is loaded then), beside the second of each (ten starts), and
#     what the sound library itself takes to open and play (bench/pet-sound-latency.cpp);
#   - the pet's PSS with every file it maps copied to a private folder, at 1x and 2x: a figure
#     that does not move with whatever else on the machine shares Qt's pages; the bare Qt program
#     is measured the same way, and the pet's USS at start and once its menu and click are loaded
#     is compared with it;
#   - the pet's rules alone, per tick (bench/pet-rules-bench.cpp, Google Benchmark).
# With PET_BASELINE=/path/to/an/older/Quibblon that program is measured alongside as well.
#   bench/pet.sh [BUILD_DIR] [SECONDS_PER_WINDOW] [WINDOWS]     (SECONDS 0: the start-up only)
# Targets: pet CPU <= 0.7 x oneko's on every desktop and <= 1.15 x the no-toolkit program's on a
# bare X server; wake-ups <= 6/s; first frame <= 1.1 x the bare Qt program's; private-copy PSS no
# larger than 21.4 MB; private-copy USS at most 2 MB over the bare Qt program's; the first menu
# and the first click no slower than before.
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-60}
windows=${3:-3}
. "$top/tests/e2e/lib.sh"
. "$top/bench/lib.sh"
# The references and the benchmark library come from Debian; they are not needed by the tests.
bench_start oneko xcompmgr libbenchmark-dev weston xwayland qt6-wayland libxtst-dev
oneko=/usr/games/oneko
cmake -S "$top" -B "$build" >/dev/null || fail "cannot configure $build"
cmake --build "$build" --target Quibblon bare-qt bare-xcb pet-rules-bench >/dev/null || fail "cannot build the benchmark programs"
g++ -O2 -o "$work/first-frame" "$top/bench/pet-first-frame.cpp" -lX11 || fail "cannot build the frame probe"
g++ -O2 -std=c++20 -o "$work/click-response" "$top/bench/pet-click-response.cpp" -lX11 -lXtst || fail "cannot build the click probe"
g++ -O2 -std=c++20 -o "$work/sound-latency" "$top/bench/pet-sound-latency.cpp" -lcanberra -lasound || fail "cannot build the sound probe"
pet=$build/pet/window/Quibblon
bare=$build/bench/bare-qt
bare_xcb=$build/bench/bare-xcb

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo
echo "== the rules alone"
"$build/bench/pet-rules-bench" --benchmark_min_time=0.5 2>/dev/null | awk '/Tick/ {printf "  %-12s %8s %s per tick\n", $1, $2, $3}'

have_perf=0
# Virtual machines often have no hardware counters: the column then shows "-".
perf stat -x, -e instructions -- true 2>&1 | grep -q '^[0-9]' && have_perf=1
start_display wm tray

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# first_frame PROGRAM: ms from the start until the stage's top right pixel (542, 359; the window
# opens centred on the 1024 x 768 screen) shows the stage colour, and the program's CPU ms until
# then, as "MS/CPU_MS"; the program is ended again.
first_frame() {
  local pid ms cpu
  read -r pid ms cpu < <("$work/first-frame" 542 359 6a6a62 "$@")
  [ "$ms" != timeout ] || fail "$1 never painted"
  kill "$pid"; wait_for 10 eval "! kill -0 $pid"
  echo "$ms/$cpu"
}

echo
echo "== first painted frame (ms, twenty starts each, alternating)"
pet_frames=(); bare_frames=(); pet_cpus=(); bare_cpus=(); baseline_frames=(); baseline_cpus=()
for run in $(seq 1 20); do
  IFS=/ read -r ms cpu < <(first_frame "$pet"); pet_frames+=("$ms"); pet_cpus+=("$cpu")
  IFS=/ read -r ms cpu < <(first_frame "$bare"); bare_frames+=("$ms"); bare_cpus+=("$cpu")
  if [ -n "${PET_BASELINE:-}" ]; then
    IFS=/ read -r ms cpu < <(first_frame "$PET_BASELINE"); baseline_frames+=("$ms"); baseline_cpus+=("$cpu")
  fi
done
pet_frame=$(echo "${pet_frames[*]}" | median)
bare_frame=$(echo "${bare_frames[*]}" | median)
echo "  pet:     ${pet_frames[*]}"
echo "  bare Qt: ${bare_frames[*]}"
awk -v p="$pet_frame" -v b="$bare_frame" 'BEGIN {printf "  median: pet %.1f ms, bare Qt %.1f ms, ratio %.2f (target <= 1.10)\n", p, b, p / b}'
# The fastest start of each: what is left when the machine's other work happens not to get in the way.
pet_fastest=$(echo "${pet_frames[*]}" | tr ' ' '\n' | sort -g | head -n 1)
bare_fastest=$(echo "${bare_frames[*]}" | tr ' ' '\n' | sort -g | head -n 1)
awk -v p="$pet_fastest" -v b="$bare_fastest" 'BEGIN {printf "  fastest: pet %.1f ms, bare Qt %.1f ms, ratio %.2f\n", p, b, p / b}'
# The CPU each had used when its frame showed: the work for the frame without the waiting, which
# moves far less from start to start than the time does.
awk -v p="$(echo "${pet_cpus[*]}" | median)" -v b="$(echo "${bare_cpus[*]}" | median)" \
  'BEGIN {printf "  CPU until the frame, median: pet %.1f ms, bare Qt %.1f ms, ratio %.2f\n", p, b, p / b}'
if [ -n "${PET_BASELINE:-}" ]; then
  echo "  baseline: ${baseline_frames[*]}"
  awk -v p="$(echo "${baseline_frames[*]}" | median)" -v c="$(echo "${baseline_cpus[*]}" | median)" \
    'BEGIN {printf "  baseline, median: %.1f ms, CPU until the frame %.1f ms\n", p, c}'
fi

# The first right click of a fresh pet opens its first menu (Qt loads the menu's style and fonts
# then) and the first click of a care button plays its first sound (the sound library is loaded
# then); each beside the second, which finds them loaded. The pet opens centred at (442, 299): the
# right click is on its body, the menu's pixel below right of the pointer, and the click on CLEAN
# UP POOP, whose centre shows the button pressed and released.
# respond PROGRAM LABEL: one fresh start, its first and second menu and click; the figures are
# added to the lists of LABEL.
declare -A menu_first menu_shown menu_second click_first click_second
respond() {
  local probe_pid mapped shown ms
  start_background "$1"; probe_pid=$last_pid
  wait_for 20 eval "xdotool search --onlyvisible --pid $probe_pid | grep -q ."
  sleep 1 # the tray icon's docking and the window manager's placing are not what is timed
  read -r mapped shown < <("$work/click-response" menu 512 324 532 334)
  [ "$mapped" != timeout ] || fail "the menu of $1 never showed"
  menu_first[$2]+=" $mapped"; menu_shown[$2]+=" $shown"
  read -r mapped shown < <("$work/click-response" menu 512 324 532 334)
  menu_second[$2]+=" $shown"
  read -r ms < <("$work/click-response" click 534 444 534 444)
  [ "$ms" != timeout ] || fail "$1 never answered its first click"
  click_first[$2]+=" $ms"
  read -r ms < <("$work/click-response" click 534 444 534 444)
  click_second[$2]+=" $ms"
  kill "$probe_pid"; wait "$probe_pid" 2>/dev/null || true
}
echo
echo "== first menu and first click (ms, ten fresh starts, alternating with the baseline if any)"
responders=(pet)
[ -z "${PET_BASELINE:-}" ] || responders+=("pet (baseline)")
for run in $(seq 1 10); do
  respond "$pet" pet
  [ -z "${PET_BASELINE:-}" ] || respond "$PET_BASELINE" "pet (baseline)"
done
for label in "${responders[@]}"; do
  echo "  $label, first menu mapped:${menu_first[$label]}"
  echo "  $label, first menu shown: ${menu_shown[$label]}"
  echo "  $label, first click:      ${click_first[$label]}"
  awk -v a="$(echo "${menu_first[$label]}" | median)" -v b="$(echo "${menu_shown[$label]}" | median)" \
      -v c="$(echo "${menu_second[$label]}" | median)" -v l="$label" \
    'BEGIN {printf "  %s, menu, median: first mapped %.1f ms, first shown %.1f ms, second shown %.1f ms\n", l, a, b, c}'
  awk -v a="$(echo "${click_first[$label]}" | median)" -v b="$(echo "${click_second[$label]}" | median)" -v l="$label" \
    'BEGIN {printf "  %s, click answered, median: first %.1f ms, second %.1f ms\n", l, a, b}'
done
echo "  the sound library alone (what the first click loads):"
"$work/sound-latency" "$(dirname "$pet")/click.wav" 2>/dev/null | sed 's/^/    /'
[ "$seconds" -gt 0 ] || exit 0

thread_sleeps() {
  local task
  for task in /proc/"$1"/task/*; do echo -n "$(cat "$task/comm") $(awk '/^voluntary/ {print $2}' "$task/status"); "; done
}
# memory PID: "RSS PSS USS" in MB.
memory() {
  awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} /^Private_(Clean|Dirty):/ {u += $2}
       END {printf "%.1f %.1f %.1f\n", r / 1024, p / 1024, u / 1024}' "/proc/$1/smaps_rollup"
}

visible_pet_windows() { xdotool search --onlyvisible --class Quibblon 2>/dev/null | wc -l; }

# Loads what a day's use loads: the menu (opened and closed) and the click sound (CLEAN UP POOP).
# The window's top-left corner is at ($1, $2) and its scale $3.
load_menu_and_sound() {
  local x=$1 y=$2 scale=${3:-1} before
  before=$(visible_pet_windows)
  xdotool mousemove $((x + 70 * scale)) $((y + 25 * scale)) click 3
  wait_for 10 eval "[ \$(visible_pet_windows) -gt $before ]"
  xdotool key Escape
  xdotool mousemove $((x + 92 * scale)) $((y + 145 * scale)) click 1
  xdotool mousemove 1000 10
}

# measure_programs NAME: measures the programs in pids/names (the pet first, oneko among them)
# over the same windows, prints the table and ends them.
measure_programs() {
  local name=$1 i w
  sleep 2 # the first paints and the window manager's placing are not what is measured
  declare -A cpu wake instructions
  for ((w = 1; w <= windows; w++)); do
    local ns0=() sw0=() t0 t1 counters=()
    for i in "${!pids[@]}"; do ns0[i]=$(cpu_ns "${pids[i]}"); sw0[i]=$(switches "${pids[i]}"); done
    if [ "$have_perf" = 1 ]; then
      for i in "${!pids[@]}"; do
        perf stat -x, -e instructions -p "${pids[i]}" -o "$work/instructions-$i" -- sleep "$seconds" 2>/dev/null &
        counters+=("$!")
      done
    fi
    t0=$(date +%s.%N)
    sleep "$seconds"
    t1=$(date +%s.%N)
    for c in "${counters[@]}"; do wait "$c" 2>/dev/null || true; done
    for i in "${!pids[@]}"; do
      if [ "$have_perf" = 1 ]; then
        instructions[$i]+=" $(awk -F, -v s="$seconds" '$3 ~ /^instructions/ {printf "%.2f", $1 / s / 1e6}' "$work/instructions-$i")"
      fi
      kill -0 "${pids[i]}" || fail "${names[i]} died during the measurement"
      cpu[$i]+=" $(awk -v a="${ns0[i]}" -v b="$(cpu_ns "${pids[i]}")" -v s="$t0" -v e="$t1" 'BEGIN {printf "%.4f", 100 * (b - a) / 1e9 / (e - s)}')"
      wake[$i]+=" $(awk -v a="${sw0[i]}" -v b="$(switches "${pids[i]}")" -v s="$t0" -v e="$t1" 'BEGIN {printf "%.2f", (b - a) / (e - s)}')"
    done
  done
  echo
  echo "== $name: $windows windows of $seconds s, medians; load $(cut -d' ' -f1-3 /proc/loadavg)"
  printf "  %-26s %10s %8s %9s %8s %7s %7s %7s\n" program "CPU %core" "x oneko" "Minstr/s" wake/s "RSS MB" "PSS MB" "USS MB"
  local oneko_cpu oneko_index
  for i in "${!names[@]}"; do [ "${names[i]}" != oneko ] || oneko_index=$i; done
  oneko_cpu=$(echo "${cpu[$oneko_index]}" | median)
  for i in "${!pids[@]}"; do
    local c k n=-
    c=$(echo "${cpu[$i]}" | median)
    k=$(echo "${wake[$i]}" | median)
    [ -z "${instructions[$i]:-}" ] || n=$(echo "${instructions[$i]}" | median)
    read -r rss pss uss < <(memory "${pids[i]}")
    awk -v name="${names[i]}" -v c="$c" -v o="$oneko_cpu" -v n="$n" -v k="$k" -v r="$rss" -v p="$pss" -v u="$uss" \
      'BEGIN {printf "  %-26s %10.3f %8.2f %9s %8.1f %7.1f %7.1f %7.1f\n", name, c, c / o, n, k, r, p, u}'
  done
  for i in "${!pids[@]}"; do
    echo "  per window, ${names[i]}: CPU %${cpu[$i]}; wake-ups/s${wake[$i]}; Minstr/s${instructions[$i]:-}"
  done
  local xcb_index=
  for i in "${!names[@]}"; do [ "${names[i]}" != "bare xcb, walking" ] || xcb_index=$i; done
  if [ -n "$xcb_index" ]; then
    # Window by window, so that the machine's load, which moves both, divides out.
    paste <(echo "${cpu[0]}" | tr ' ' '\n' | grep -v '^$') <(echo "${cpu[$xcb_index]}" | tr ' ' '\n' | grep -v '^$') \
      | awk '{printf "%.3f ", $1 / $2}' >"$work/ratios"
    echo "  ${names[0]} x bare xcb, per window: $(cat "$work/ratios"); median $(median <"$work/ratios") (goal <= 1.15 on bare X11)"
  fi
  echo "  the pet's sleeps by thread since it started: $(thread_sleeps "${pids[0]}")"
  for i in "${!pids[@]}"; do kill "${pids[i]}"; done
  for i in "${!pids[@]}"; do wait "${pids[i]}" 2>/dev/null || true; done
}

# measure_desktop NAME: starts every program on the X display, then measures them all.
measure_desktop() {
  pids=() names=(pet)
  start_background "$pet"; pids+=("$last_pid")
  wait_for 20 eval "[ \$(visible_pet_windows) -ge 1 ]"
  load_menu_and_sound 442 299
  if [ -n "${PET_BASELINE:-}" ]; then
    # An older build beside it, moved out of the way of the first.
    start_background "$PET_BASELINE"; pids+=("$last_pid"); names+=("pet (baseline)")
    wait_for 20 eval "xdotool search --onlyvisible --pid $last_pid | grep -q ."
    xdotool search --onlyvisible --pid "$last_pid" | head -n 1 | xargs -I{} xdotool windowmove {} 700 100
    wait_for 10 eval "xdotool search --onlyvisible --pid $last_pid | head -n 1 | xargs -I{} xdotool getwindowgeometry {} | grep -q 'Position: 700,100'"
    load_menu_and_sound 700 100
  fi
  start_background "$oneko"; pids+=("$last_pid")
  start_background "$bare" 60 60; pids+=("$last_pid")
  start_background "$bare" --walk 60 300; pids+=("$last_pid")
  start_background "$bare" --poke 800 60; pids+=("$last_pid")
  start_background "$bare_xcb" 800 300; pids+=("$last_pid")
  names+=(oneko "bare Qt" "bare Qt, walking" "bare Qt, one request a tick" "bare xcb, walking")
  wait_for 20 eval "[ \$(xdotool search --onlyvisible --class bare-qt | wc -l) -ge 3 ]"
  measure_programs "$1"
}

# measure_alone PROGRAM LABEL: the program with nothing but the window manager and the tray
# beside it, over one window. Beside oneko, whose cat keeps moving under the pointer, every Qt
# program here receives pointer crossing events and wakes about three more times a second.
measure_alone() {
  local pid ns0 sw0 t0 t1
  start_background "$1"; pid=$last_pid
  wait_for 20 eval "xdotool search --onlyvisible --pid $pid | grep -q ."
  load_menu_and_sound 442 299
  sleep 2
  ns0=$(cpu_ns "$pid"); sw0=$(switches "$pid"); t0=$(date +%s.%N)
  sleep "$seconds"
  t1=$(date +%s.%N)
  awk -v n="$2" -v a="$ns0" -v b="$(cpu_ns "$pid")" -v c="$sw0" -v d="$(switches "$pid")" -v s="$t0" -v e="$t1" \
    'BEGIN {printf "  %-16s CPU %.3f %% of a core, %.1f wake-ups/s\n", n, 100 * (b - a) / 1e9 / (e - s), (d - c) / (e - s)}'
  echo "    sleeps by thread since it started: $(thread_sleeps "$pid")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# A fresh display for the rest: forty starts leave the tray and the window manager busy for a while.
start_display wm tray
echo
echo "== alone on bare X11 (openbox, trayer): one window of $seconds s"
measure_alone "$pet" pet
[ -z "${PET_BASELINE:-}" ] || measure_alone "$PET_BASELINE" "pet (baseline)"
measure_desktop "bare X11 (openbox, trayer)"
start_background xcompmgr
compositor=$last_pid
wait_for 10 eval "xprop -root _NET_WM_CM_S0 2>/dev/null | grep -q . || xdotool search --class xcompmgr >/dev/null || kill -0 $compositor"
measure_desktop "composited X11 (openbox, trayer, xcompmgr)"
kill "$compositor"; wait "$compositor" 2>/dev/null || true

# The pet's PSS with its files to itself: the libraries and plugins it maps, once its menu and
# sound are loaded, are copied to a private folder and the pet is started again from there, so no
# other process on the machine shares those pages and the figure stops moving with them. Copied
# are either Qt's libraries and plugins only (what the pet brings to a desktop that already runs
# the C library and the X libraries), or every library the pet maps.
echo
echo "== the pet's PSS with its files privately copied"
private_copy() {
  local pid=$1 dir=$2 program=$3 scope=$4 name=${5:-Quibblon} plugins file soname
  plugins=$(dirname "$(dirname "$(grep -m1 -o '/[^ ]*/plugins/platforms/[^ ]*' "/proc/$pid/maps")")")
  mkdir -p "$dir/lib" "$dir/plugins"
  cp "$program" "$dir/$name"
  [ ! -f "$(dirname "$program")/click.wav" ] || cp "$(dirname "$program")/click.wav" "$dir/"
  awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u | while read -r file; do
    case "$file" in
      "$plugins"/*) mkdir -p "$dir/plugins/$(basename "$(dirname "$file")")"; cp "$file" "$dir/plugins/$(basename "$(dirname "$file")")/" ;;
      */ld-linux*) ;;
      *) # under the name the loader looks for
        [ "$scope" = all ] || [[ "$(basename "$file")" == libQt6* ]] || continue
        soname=$(readelf -d "$file" | sed -n 's/.*Library soname: \[\(.*\)\].*/\1/p')
        cp "$file" "$dir/lib/${soname:-$(basename "$file")}" ;;
    esac
  done
}
measure_private_copy() {
  local program=$1 label=$2 scope=$4 dir=$work/private-$3-$4 original copy scale shared
  start_background "$program"; original=$last_pid
  wait_for 20 eval "xdotool search --onlyvisible --pid $original | grep -q ."
  load_menu_and_sound 442 299
  sleep 1
  private_copy "$original" "$dir" "$program" "$scope"
  kill "$original"; wait "$original" 2>/dev/null || true
  for scale in 1 2; do
    QT_SCALE_FACTOR=$scale LD_LIBRARY_PATH=$dir/lib QT_PLUGIN_PATH=$dir/plugins start_background "$dir/Quibblon"
    copy=$last_pid
    wait_for 20 eval "xdotool search --onlyvisible --pid $copy | grep -q ."
    sleep 1
    read -r rss pss uss < <(memory "$copy")
    echo "  $label, $scope private, at ${scale}x, started: PSS $pss MB (RSS $rss MB, USS $uss MB)"
    [ "$scale" != 1 ] || started_uss["$label $scope"]=$uss
    load_menu_and_sound $((512 - 70 * scale)) $((384 - 85 * scale)) "$scale"
    sleep 1
    shared=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$copy/maps" | grep -v "^$dir/" | sort -u | wc -l)
    read -r rss pss uss < <(memory "$copy")
    echo "  $label, $scope private, at ${scale}x, menu and click loaded: PSS $pss MB (RSS $rss MB, USS $uss MB; $shared shared objects left outside the copy)"
    [ "$scale" != 1 ] || loaded_uss["$label $scope"]=$uss
    kill "$copy"; wait "$copy" 2>/dev/null || true
  done
}
# The bare Qt program the same way, at 1x: what any Qt Widgets program showing a window costs.
measure_private_bare() {
  local scope=$1 dir=$work/private-bare-$1 original copy
  start_background "$bare"; original=$last_pid
  wait_for 20 eval "xdotool search --onlyvisible --pid $original | grep -q ."
  sleep 1
  private_copy "$original" "$dir" "$bare" "$scope" bare-qt
  kill "$original"; wait "$original" 2>/dev/null || true
  LD_LIBRARY_PATH=$dir/lib QT_PLUGIN_PATH=$dir/plugins start_background "$dir/bare-qt"
  copy=$last_pid
  wait_for 20 eval "xdotool search --onlyvisible --pid $copy | grep -q ."
  sleep 1
  read -r rss pss uss < <(memory "$copy")
  echo "  bare Qt, $scope private, at 1x: PSS $pss MB (RSS $rss MB, USS $uss MB)"
  bare_uss[$scope]=$uss
  kill "$copy"; wait "$copy" 2>/dev/null || true
}
declare -A started_uss loaded_uss bare_uss
for scope in qt all; do
  measure_private_copy "$pet" pet current "$scope"
  [ -z "${PET_BASELINE:-}" ] || measure_private_copy "$PET_BASELINE" "pet (baseline)" baseline "$scope"
  measure_private_bare "$scope"
done
echo "  target: no more than 21.4 MB at 1x with Qt private, as measured when the issue was written"
for scope in qt all; do
  awk -v s="$scope" -v a="${started_uss[pet $scope]}" -v l="${loaded_uss[pet $scope]}" -v b="${bare_uss[$scope]}" \
    'BEGIN {printf "  pet'"'"'s USS over the bare Qt program'"'"'s, %s private, at 1x: started +%.1f MB, menu and click loaded +%.1f MB (goal <= 2 MB)\n", s, a - b, l - b}'
done

# A Wayland session: weston (nested in an Xvfb of its own, software rendering) with XWayland. On
# a Wayland session the pet runs through XWayland unless told otherwise, as oneko must; the pet
# forced onto native Wayland is measured beside them, and the bare Qt program both ways (walking
# natively too).
. "$top/tests/e2e/wayland/westonlib.sh"
measure_wayland() {
  start_weston
  home_pointer
  pids=() names=()
  xwayland_windows() { DISPLAY=$weston_x11 xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -q .; }
  start_background env DISPLAY="$weston_x11" "$pet"; pids+=("$last_pid"); names+=("pet (XWayland)")
  wait_for 20 xwayland_windows "$last_pid"
  start_background env QT_QPA_PLATFORM=wayland "$pet"; pids+=("$last_pid"); names+=("pet (native)")
  start_background env QT_QPA_PLATFORM=wayland "$bare"; pids+=("$last_pid"); names+=("bare Qt (native)")
  start_background env QT_QPA_PLATFORM=wayland "$bare" --walk; pids+=("$last_pid"); names+=("bare Qt, walking (native)")
  start_background env DISPLAY="$weston_x11" "$oneko"; pids+=("$last_pid"); names+=(oneko)
  start_background env DISPLAY="$weston_x11" QT_QPA_PLATFORM=xcb "$bare" 60 60; pids+=("$last_pid"); names+=("bare Qt (XWayland)")
  wait_for 20 xwayland_windows "$last_pid"
  measure_programs "Wayland (weston with XWayland)"
  rm -rf "$weston_dir"
}
measure_wayland
