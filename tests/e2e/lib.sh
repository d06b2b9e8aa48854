# Shared helpers for the end-to-end tests. Source it from a test script:
#   . "$(dirname "$0")/../lib.sh"
# Every wait has a deadline; nothing sleeps for a fixed time to let things settle.

set -euo pipefail

e2e_pids=()

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${e2e_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}
trap e2e_cleanup EXIT

# A test may define e2e_on_failure to print what it knows at a failure (it runs once, before exit).
fail() {
  echo "FAIL: $*" >&2
  if declare -F e2e_on_failure >/dev/null && [ -z "${e2e_failing:-}" ]; then
    e2e_failing=yes
    e2e_on_failure >&2 || true
  fi
  exit 1
}

# wait_for SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail "timed out after ${seconds}s waiting for: $*"
    fi
    sleep 0.05
  done
}

# start_background COMMAND...: starts COMMAND, remembers its pid in $last_pid, ends it at exit.
start_background() {
  "$@" &
  last_pid=$!
  e2e_pids+=("$last_pid")
}

wm_manages_a_window() {
  xprop -root _NET_CLIENT_LIST | grep -q '0x'
}

wm_manages_no_window() {
  ! wm_manages_a_window
}

# probe_window_managed: maps a small window and tells whether the window manager took it on
# within a second.
probe_window_managed() {
  local probe managed=1 deadline=$((SECONDS + 1))
  xmessage -name e2e-wm-probe -geometry 10x10+0+0 probe >/dev/null 2>&1 &
  probe=$!
  until [ "$SECONDS" -gt "$deadline" ]; do
    if wm_manages_a_window; then managed=0; break; fi
    sleep 0.05
  done
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  return "$managed"
}

# start_window_manager: openbox, ready to manage windows. It announces itself before it manages
# anything, and a window mapped in between stays unmapped for good; now and then it does not
# come up at all. So probe with windows of our own, and start it again when it has gone.
start_window_manager() {
  local attempt tries
  for attempt in 1 2 3 4 5; do
    start_background openbox --sm-disable
    local wm=$last_pid
    for tries in $(seq 1 20); do
      kill -0 "$wm" 2>/dev/null || break
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && probe_window_managed; then
        return 0
      fi
      sleep 0.05
    done
    kill "$wm" 2>/dev/null || true
  done
  fail "openbox did not come up"
}

# start_display [wm] [tray]: a private Xvfb (1024x768x24, or e2e_screen_size) with an optional
# window manager (openbox) and notification area (trayer). Exports DISPLAY.
start_display() {
  local want_wm=0 want_tray=0 arg
  for arg in "$@"; do
    case "$arg" in
      wm) want_wm=1 ;;
      tray) want_tray=1 ;;
    esac
  done
  # A display number of our own, away from :0 and from the other tests that run at the same time:
  # two servers racing for the lowest free number can end up tearing down each other's sockets.
  # No abstract local socket either, whose names the lock files do not guard.
  local number=$((100 + ($$ * 7 + RANDOM) % 800)) tries=0
  while :; do
    if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
      start_background Xvfb ":$number" -screen 0 "${e2e_screen_size:-1024x768x24}" -nolisten tcp -noreset -nolisten local
      export DISPLAY=":$number"
      local deadline=$((SECONDS + 20))
      until xdpyinfo >/dev/null 2>&1; do
        kill -0 "$last_pid" 2>/dev/null || break
        [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start"
        sleep 0.05
      done
      kill -0 "$last_pid" 2>/dev/null && break
    fi
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || fail "no free display number for Xvfb"
    number=$((100 + (number - 99) % 800))
  done
  wait_for 20 xdpyinfo
  if [ "$want_wm" = 1 ]; then
    start_window_manager
    wait_for 20 wm_manages_no_window
  fi
  if [ "$want_tray" = 1 ]; then
    start_background trayer --edge bottom --align right --widthtype pixel --width 120 --height 24
    wait_for 20 xdotool search --class trayer
  fi
}

# window_id NAME: prints the id of the first visible window whose name matches NAME.
window_id() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# screenshot FILE: the whole screen as PNG. Every grab is silent: import rings the display's bell,
# which a test may be counting.
screenshot() {
  import -silent -window root "$1"
}

# pixel_at X Y: prints the screen pixel at (X, Y) as "r,g,b" (0..255).
pixel_at() {
  import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
