#!/usr/bin/env bash
# Measures the Windows programs under wine, each beside a minimal Win32 program of the bench's own
# that does the same visible work the plain way, cross-built here with the same compiler and flags
# (bench/bare-win32-pet.cpp, bench/bare-win32-game.cpp), all on one Xvfb with openbox and trayer,
# each program in a wine prefix of its own (a copy of the tests' booted template) with a
# wineserver of its own kept running, so that every start is a warm one. It reports
#   - the first complete frame of the pet and of the minimal pet (egg, five buttons and stage
#     painted, read from the screen by bench/wine-first-frame.cpp; median of STARTS warm starts
#     each, alternating), the CPU each had used by then, and in how many starts the first picture
#     on screen showed the egg with a button still black;
#   - CPU (ms per s, from /proc/PID/task/*/schedstat) of each program, of its wineserver and of the
#     rest of its prefix (explorer.exe, services.exe, ...), wake-ups per second (voluntary context
#     switches) and PSS/USS (smaps_rollup), all four programs measured over the same WINDOWS windows
#     of SECONDS each (medians); the pets walking, each game starting a round (20 s) at the start of
#     every window;
#   - the sizes of both programs, of the minimal ones, of the installer and of the zip;
#   - the goals, PASS or MISS.
#   bench/windows.sh [WINDOWS_BUILD_DIR] [SECONDS] [WINDOWS] [STARTS]    (defaults 30, 3, 12)
# SECONDS 0 skips the steady measurement. It takes about WINDOWS x SECONDS + STARTS x 5 s.
top=$(cd "$(dirname "$0")/.." && pwd)
win_build=$(cd "${1:-$top/build-windows}" && pwd)
seconds=${2:-30}
windows=${3:-3}
starts=${4:-12}
. "$top/tests/e2e/lib.sh"
. "$top/bench/lib.sh"
bench_start

# Copied first: the build tree is shared, and a rebuild during the run must not change what is
# measured.
[ -f "$win_build/pet/window/QUIBBLON.exe" ] && [ -f "$win_build/game/Bonkadoo.exe" ] ||
  fail "no programs in $win_build; scripts/build-windows makes them"
mkdir -p "$work/programs"
cp "$win_build/pet/window/QUIBBLON.exe" "$win_build/game/Bonkadoo.exe" "$work/programs/"
[ ! -f "$win_build/pet/window/click.wav" ] || cp "$win_build/pet/window/click.wav" "$work/programs/"
pet_exe=$work/programs/QUIBBLON.exe
game_exe=$work/programs/Bonkadoo.exe
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || wine64=$(command -v wine64 || command -v wine)

# The minimal programs with the build tree's own compiler and release flags, linked as the
# programs are (cmake/mingw-w64.cmake: static C++ runtime; the programs' -mwindows and -s).
cxx=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$win_build"/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n 1)
[ -n "$cxx" ] || fail "no C++ compiler named in $win_build"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$win_build/CMakeCache.txt")
read -r -a release_flags < <(sed -n "s/^CMAKE_CXX_FLAGS_${build_type^^}:[A-Z]*=//p" "$win_build/CMakeCache.txt")
for bare in bare-win32-pet bare-win32-game; do
  "$cxx" "${release_flags[@]}" -Wall -Wextra -Werror -std=c++20 -DNOMINMAX -DWIN32_LEAN_AND_MEAN \
    -DWINVER=0x0601 -D_WIN32_WINNT=0x0601 -static -static-libgcc -static-libstdc++ -mwindows -s \
    -o "$work/$bare.exe" "$top/bench/$bare.cpp" -lgdi32 -luser32 || fail "cannot cross-build $bare"
done
g++ -O2 -std=c++20 -o "$work/first-frame" "$top/bench/wine-first-frame.cpp" -lX11 || fail "cannot build the frame probe"
bare_pet=$work/bare-win32-pet.exe
bare_game=$work/bare-win32-game.exe

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# ---- prefixes ------------------------------------------------------------------------------

# The tests' booted template, or one booted here.
template=${WINE_TEMPLATE:-$top/build/e2e-wine/template}
if [ ! -f "$template/.booted" ]; then
  template=$work/template
  mkdir -p "$template"
  WINEPREFIX=$template DISPLAY= wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
  WINEPREFIX=$template wineserver -w
fi
# new_prefix NAME: a copy of the template (system files hard-linked: wine only reads them) with a
# wineserver of its own that stays up between starts; sets server[NAME].
declare -A server
new_prefix() {
  local prefix=$work/prefix-$1 entry
  mkdir -p "$prefix"
  for entry in "$template"/* "$template"/.update-timestamp; do
    case "$(basename "$entry")" in
      drive_c) cp -al "$entry" "$prefix/" ;;
      wineserver) ;;
      *) cp -a "$entry" "$prefix/" ;;
    esac
  done
  WINEPREFIX=$prefix start_background wineserver -f -p
  server[$1]=$last_pid
  # Up once its socket is in its working folder.
  wait_for 20 test -S "/proc/$last_pid/cwd/socket"
}
# prefix_pids NAME: the prefix's wine processes but its wineserver.
prefix_pids() {
  local prefix=$work/prefix-$1 pid
  for pid in $(pgrep -f '\.exe' || true); do
    [ "$pid" != "${server[$1]}" ] || continue
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$prefix" && echo "$pid"
  done
}
# Ends every process of every prefix, the wine system processes with them.
end_prefixes() {
  local name
  for name in "${!server[@]}"; do WINEPREFIX=$work/prefix-$name wineserver -k 2>/dev/null || true; done
}
trap 'end_prefixes; e2e_cleanup; rm -rf "$work"' EXIT
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# run_in NAME EXE [ARGS...]: the program in its prefix, from an empty folder. Nothing of wine's
# holds the script's output: the prefix's services outlive the program.
mkdir -p "$work/cwd"
run_in() {
  local name=$1
  shift
  cd "$work/cwd" && WINEPREFIX=$work/prefix-$name exec "$wine64" "$@" >/dev/null 2>&1 </dev/null
}

e2e_screen_size=1600x1000x24
start_display wm tray
for name in pet bare-pet game bare-game; do new_prefix "$name"; done
# Centred on the screen, as the pet places itself; the minimal pet is placed there too for its
# first frames, elsewhere for the steady measurement.
pet_x=$(((1600 - 140) / 2)) pet_y=$(((1000 - 170) / 2))

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start; $(wine64 --version 2>/dev/null || "$wine64" --version)"

# ---- first complete frames -----------------------------------------------------------------

region_clear() { [ "$(pixel_at $((pet_x + 70)) $((pet_y + 25)))" = 0,0,0 ]; }
# first_frame NAME EXE [ARGS...]: one warm start, its figures as "FIRST EGG BUTTONS STAGE COMPLETE
# CPU"; the program is ended again (its prefix's services stay, as on a running system).
first_frame() {
  local name=$1 pid first egg buttons stage complete cpu
  shift
  wait_for 10 region_clear
  read -r pid first egg buttons stage complete cpu < <(export -f run_in; export work wine64; "$work/first-frame" "$pet_x" "$pet_y" bash -c 'run_in "$@"' run_in "$name" "$@")
  [ "$first" != timeout ] || fail "$name never showed a complete frame"
  kill "$pid" 2>/dev/null || true
  wait_for 20 process_gone "$pid"
  echo "$first $egg $buttons $stage $complete $cpu"
}
echo
echo "== first complete frame: egg, five buttons and stage (ms from the start; $starts warm starts each, alternating)"
first_frame pet "$pet_exe" >/dev/null
first_frame bare-pet "$bare_pet" >/dev/null
declare -A frames cpus black seen
for run in $(seq 1 "$starts"); do
  for name in pet bare-pet; do
    exe=$pet_exe
    [ "$name" = pet ] || exe=$bare_pet
    read -r first egg buttons stage complete cpu < <(first_frame "$name" "$exe")
    frames[$name]+=" $complete"
    cpus[$name]+=" $cpu"
    seen[$name]+=" $first:egg$egg/buttons$buttons/stage$stage"
    # The egg on screen with a button not yet painted: the buttons showed as black discs.
    [ "$egg" -eq 0 ] || [ "$buttons" -eq 5 ] || black[$name]=$((${black[$name]:-0} + 1))
  done
done
for name in pet bare-pet; do
  echo "  $name complete:${frames[$name]}"
  echo "  $name first picture (ms:what showed):${seen[$name]}"
done
pet_frame=$(echo "${frames[pet]}" | median)
bare_frame=$(echo "${frames[bare-pet]}" | median)
frame_ratio=$(awk -v p="$pet_frame" -v b="$bare_frame" 'BEGIN {printf "%.2f", p / b}')
awk -v p="$pet_frame" -v b="$bare_frame" -v pc="$(echo "${cpus[pet]}" | median)" -v bc="$(echo "${cpus[bare-pet]}" | median)" \
  'BEGIN {printf "  median: QUIBBLON.exe %.1f ms, minimal %.1f ms, ratio %.2f; CPU until then %.1f ms and %.1f ms, ratio %.2f\n", p, b, p / b, pc, bc, pc / bc}'
echo "  starts whose first picture showed the egg with black buttons: QUIBBLON.exe ${black[pet]:-0} of $starts, minimal ${black[bare-pet]:-0} of $starts"

# ---- steady: CPU, wake-ups, memory ---------------------------------------------------------

sizes() {
  echo
  echo "== sizes (bytes)"
  local file
  for file in "$pet_exe" "$game_exe" "$bare_pet" "$bare_game" "$win_build"/packaging/windows/*-setup.exe "$win_build"/packaging/windows/*-portable.zip; do
    [ -f "$file" ] && awk -v n="$(basename "$file")" -v s="$(stat -c %s "$file")" 'BEGIN {printf "  %-40s %9d  (%.0f KB)\n", n, s, s / 1024}'
  done
}

# window_of NAME WIDTH HEIGHT: the id of the visible X window so named and sized.
window_of() {
  local id info
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q "Width: $2\$" <<<"$info" && grep -q "Height: $3\$" <<<"$info" && { echo "$id"; return 0; }
  done
  return 1
}
# click_client ID X Y: a click at (X, Y) of the window's client area.
click_client() {
  local info
  info=$(xwininfo -id "$1")
  xdotool mousemove $(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") + $2)) \
    $(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") + $3)) click 1
}
# new_rounds: End Game, then Start Game, in both games; the pointer then out of the way.
new_rounds() {
  local id
  for id in "$game_id" "$bare_game_id"; do
    click_client "$id" 244 348
    click_client "$id" 96 348
  done
  xdotool mousemove 1590 500
}
memory() {
  awk '/^Pss:/ {p = $2} /^Private_(Clean|Dirty):/ {u += $2} END {printf "%.1f %.1f\n", p / 1024, u / 1024}' "/proc/$1/smaps_rollup"
}
prefix_cpu_ns() {
  local pid n=0
  for pid in $(prefix_pids "$1"); do
    [ "$pid" = "$2" ] || n=$((n + $(cpu_ns "$pid")))
  done
  echo "$n"
}

if [ "$seconds" -gt 0 ]; then
  names=(pet bare-pet game bare-game)
  labels=(QUIBBLON.exe "minimal pet" Bonkadoo.exe "minimal game")
  declare -A pid
  start_background run_in pet "$pet_exe"; pid[pet]=$last_pid
  start_background run_in bare-pet "$bare_pet" 100 600; pid[bare-pet]=$last_pid
  start_background run_in game "$game_exe"; pid[game]=$last_pid
  start_background run_in bare-game "$bare_game"; pid[bare-game]=$last_pid
  wait_for 60 window_of QUIBBLON 140 170
  wait_for 60 window_of bare-win32-pet 140 170
  wait_for 60 window_of Bonkadoo 491 384
  wait_for 60 window_of bare-win32-game 491 384
  game_id=$(window_of Bonkadoo 491 384)
  bare_game_id=$(window_of bare-win32-game 491 384)
  # Side by side at the top, clear of the pets.
  xdotool windowmove "$game_id" 0 0 windowmove "$bare_game_id" 1050 0
  sleep 3
  declare -A cpu wineserver others wake server_wake
  for ((w = 1; w <= windows; w++)); do
    new_rounds
    sleep 1
    declare -A ns0 sv0 ot0 sw0 ss0
    for name in "${names[@]}"; do
      ns0[$name]=$(cpu_ns "${pid[$name]}"); sv0[$name]=$(cpu_ns "${server[$name]}")
      ot0[$name]=$(prefix_cpu_ns "$name" "${pid[$name]}")
      sw0[$name]=$(switches "${pid[$name]}"); ss0[$name]=$(switches "${server[$name]}")
    done
    t0=$(date +%s.%N)
    sleep "$seconds"
    t1=$(date +%s.%N)
    for name in "${names[@]}"; do
      kill -0 "${pid[$name]}" || fail "$name ended during the measurement"
      rate() { awk -v a="$1" -v b="$2" -v s="$t0" -v e="$t1" -v k="$3" 'BEGIN {printf "%.3f", (b - a) / k / (e - s)}'; }
      cpu[$name]+=" $(rate "${ns0[$name]}" "$(cpu_ns "${pid[$name]}")" 1e6)"
      wineserver[$name]+=" $(rate "${sv0[$name]}" "$(cpu_ns "${server[$name]}")" 1e6)"
      others[$name]+=" $(rate "${ot0[$name]}" "$(prefix_cpu_ns "$name" "${pid[$name]}")" 1e6)"
      wake[$name]+=" $(rate "${sw0[$name]}" "$(switches "${pid[$name]}")" 1)"
      server_wake[$name]+=" $(rate "${ss0[$name]}" "$(switches "${server[$name]}")" 1)"
    done
  done
  echo
  echo "== steady: $windows windows of $seconds s, medians (CPU in ms per s = 0.1 % of a core); load $(cut -d' ' -f1-3 /proc/loadavg)"
  printf "  %-14s %9s %11s %11s %8s %13s %7s %7s\n" program "CPU ms/s" "wineserver" "rest of pfx" "wake/s" "server wake/s" "PSS MB" "USS MB"
  declare -A med pss
  for i in "${!names[@]}"; do
    name=${names[i]}
    med[$name]=$(echo "${cpu[$name]}" | median)
    med[$name-server]=$(echo "${wineserver[$name]}" | median)
    read -r pss[$name] uss < <(memory "${pid[$name]}")
    printf "  %-14s %9.2f %11.2f %11.2f %8.1f %13.1f %7.1f %7.1f\n" "${labels[i]}" "${med[$name]}" "${med[$name-server]}" \
      "$(echo "${others[$name]}" | median)" "$(echo "${wake[$name]}" | median)" "$(echo "${server_wake[$name]}" | median)" "${pss[$name]}" "$uss"
  done
  for i in "${!names[@]}"; do
    name=${names[i]}
    echo "  per window, ${labels[i]}: CPU${cpu[$name]}; wineserver${wineserver[$name]}; rest${others[$name]}; wake/s${wake[$name]}"
  done
  # What "the rest of the prefix" is: wine's own processes beside the program, with the CPU each
  # has used since it started (the pet's prefix; the others hold the same).
  echo "  the rest of QUIBBLON.exe's prefix, CPU since its start: $(for p in $(prefix_pids pet); do
    [ "$p" = "${pid[pet]}" ] || echo -n "$(basename "$(tr '\0' ' ' <"/proc/$p/cmdline" | cut -d' ' -f1 | tr '\\' /)") $(($(cpu_ns "$p") / 1000000)) ms; "
  done 2>/dev/null)"
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
  sum() { awk -v a="$1" -v b="$2" 'BEGIN {print a + b}'; }
  pet_cpu_ratio=$(ratio "${med[pet]}" "${med[bare-pet]}")
  echo "  CPU ratio, pet to minimal: program $pet_cpu_ratio, with its wineserver $(ratio "$(sum "${med[pet]}" "${med[pet-server]}")" "$(sum "${med[bare-pet]}" "${med[bare-pet-server]}")")"
  echo "  CPU ratio, game to minimal: program $(ratio "${med[game]}" "${med[bare-game]}"), with its wineserver $(ratio "$(sum "${med[game]}" "${med[game-server]}")" "$(sum "${med[bare-game]}" "${med[bare-game-server]}")")"
  echo "  PSS, pet minus minimal: $(awk -v a="${pss[pet]}" -v b="${pss[bare-pet]}" 'BEGIN {printf "%+.1f MB", a - b}'); game minus minimal: $(awk -v a="${pss[game]}" -v b="${pss[bare-game]}" 'BEGIN {printf "%+.1f MB", a - b}')"
fi
sizes

# ---- where QUIBBLON.exe's size goes -------------------------------------------------------

# The program linked again from the build tree's own objects by its own command, without -s and
# with a map; code and data summed by the object (archive member) they come from, debug sections
# left out, and what the largest ones were pulled in by. (The objects as they are now: a rebuild
# since the start shows here and not in the figures above.)
size_breakdown() {
  python3 - "$win_build" "$work" <<'PY'
import collections, re, shlex, subprocess, sys
build, work = sys.argv[1], sys.argv[2]
commands = subprocess.run(["ninja", "-C", build, "-t", "commands", "pet/window/QUIBBLON.exe"],
                          capture_output=True, text=True, check=True).stdout.strip().split("\n")[-1]
link = next(part for part in commands.split(" && ") if " -o pet/window/QUIBBLON.exe" in part)
# Nothing is written into the build tree: no import library beside the objects.
args = [a for a in shlex.split(link) if a != "-s" and not a.startswith("-Wl,--out-implib")]
args[args.index("-o") + 1] = work + "/QUIBBLON-unstripped.exe"
subprocess.run(args + ["-Wl,-Map=" + work + "/QUIBBLON.map"], cwd=build, check=True, stderr=subprocess.DEVNULL)
text = open(work + "/QUIBBLON.map", errors="replace").read()
pulled = {}
head = text.split("Linker script and memory map")[0]
for member, why in re.findall(r"^(\S+\.a\(\S+\))\n\s+(\S.*)$", head, re.M):
    pulled[member.split("/")[-1]] = re.sub(r"/\S*/", "", why.split("/")[-1])
sizes = collections.Counter()
pending = None
for line in text.split("Linker script and memory map")[1].split("\n"):
    m = re.match(r"^ (\.\S+)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
    if not m:
        n = re.match(r"^ (\.\S+)$", line)
        c = re.match(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
        if n:
            pending = n.group(1)
            continue
        if not (c and pending):
            pending = None
            continue
        m = (pending,) + c.groups()
        pending = None
    else:
        m = m.groups()
    section, address, size, source = m
    if int(size, 16) and int(address, 16) and not section.startswith(".debug"):
        sizes[source.strip().split("/")[-1]] += int(size, 16)
print(f"  {sum(sizes.values())} bytes of code and data; libstdc++ {sum(v for k, v in sizes.items() if k.startswith('libstdc++'))}")
for source, size in sizes.most_common(20):
    print(f"  {size:8d} {source:42s} {('pulled in by ' + pulled[source])[:120] if source in pulled else ''}")
PY
}
echo
echo "== where QUIBBLON.exe's size goes (the twenty largest objects)"
size_breakdown 2>/dev/null || echo "  (could not link it again from the build tree's objects: build it first)"

# ---- goals ---------------------------------------------------------------------------------

verdict() { if awk "BEGIN {exit !($1)}"; then echo PASS; else echo MISS; fi; }
pet_size=$(stat -c %s "$pet_exe")
echo
echo "== goals"
if [ "$seconds" -gt 0 ]; then
  echo "  $(verdict "$pet_cpu_ratio <= 1.05")  walking pet's CPU at most 1.05 x the minimal pet's: $pet_cpu_ratio"
  echo "  $(verdict "${pss[pet]} <= ${pss[bare-pet]} + 2")  pet's PSS at most the minimal pet's + 2 MB: ${pss[pet]} MB against ${pss[bare-pet]} MB"
fi
echo "  $(verdict "$frame_ratio <= 1.10")  first complete frame at most 1.1 x the minimal pet's: $frame_ratio"
echo "  $(verdict "${black[pet]:-0} == 0")  never a first picture without its buttons: ${black[pet]:-0} of $starts starts showed black buttons"
echo "  $(verdict "$pet_size <= 600 * 1024")  QUIBBLON.exe at most 600 KB: $((pet_size / 1024)) KB"
