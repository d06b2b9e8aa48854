# Helpers for the wine tests of a program in full screen in front of the pet. Source it after
# winelib.sh, with $fullscreen_probe set to fullscreen_probe.exe.

[ -f "$fullscreen_probe" ] || fail "$fullscreen_probe is missing (the Linux build makes it with mingw-w64)"

# choose_always_on_top: a right click on the body, then the first item.
choose_always_on_top() {
  click_window 70 25 3
  wait_for 10 menu_open
  choose_menu_item 0
}

# cover_with_probe [other]: starts fullscreen_probe.exe over the pet's monitor (or another one),
# and waits until it covers it, in the foreground, and the pet has handled that. Sets probe_pid
# and the probe's input, fd 7.
cover_with_probe() {
  local fifo=$win_temp/probe.in
  rm -f "$fifo" "$win_temp/probe.out"
  mkfifo "$fifo"
  start_background bash -c 'exec wine "$1" cover $2 <"$3" >"$4" 2>&1' cover "$fullscreen_probe" "${1:-}" "$fifo" \
    "$win_temp/probe.out"
  probe_pid=$last_pid
  exec 7>"$fifo"
  wait_for 30 grep -q '^covering' "$win_temp/probe.out"
}

# probe_command COMMAND: shrink, front or close; waits for the probe's answer (not after close).
probe_command() {
  local answers
  answers=$(grep -c '^done' "$win_temp/probe.out" || true)
  echo "$1" >&7
  if [ "$1" = close ]; then
    exec 7>&-
    return 0
  fi
  wait_for 10 probe_answered "$((answers + 1))"
}

probe_answered() {
  [ "$(grep -c '^done' "$win_temp/probe.out")" -ge "$1" ]
}

# probe_covers LEFT TOP RIGHT BOTTOM: the probe covers that rectangle.
probe_covers() {
  tr -d '\r' <"$win_temp/probe.out" | grep -qx "covering $*"
}

# pet_active: the window manager has given the pet window the focus (wine then tells the pet it is
# active, and tells it again when another program takes the foreground).
pet_active() {
  [ "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')" = "$(printf '0x%x' "$pet_id")" ]
}

# At a failure: which window the window manager has in front, the probe's and the pet's.
e2e_on_failure() {
  echo "active: $(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p'), pet: $(printf '0x%x' "$pet_id"), probe: $(xdotool search --name 'FULL SCREEN PROBE' 2>/dev/null | head -n 1 | xargs -r printf '0x%x')"
  xprop -id "$pet_id" _NET_WM_STATE
  tr -d '\r' <"$win_temp/probe.out" 2>/dev/null
}
