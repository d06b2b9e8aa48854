# Helpers for the end-to-end tests under a Wayland compositor. Source it after lib.sh.
#
# weston runs nested in a private Xvfb (its X11 back end, software rendering, XWayland on):
# xdotool on the Xvfb display drives weston's pointer, and a screenshot of the Xvfb display is
# exactly what weston shows. The desktop is one flat colour and has no panel, so a pixel of the
# desktop is known.

desktop_colour=32,64,96

# start_weston [two-outputs]: exports WAYLAND_DISPLAY, XDG_RUNTIME_DIR and weston_x11 (the
# XWayland display). DISPLAY stays the Xvfb that weston draws in. With two-outputs, weston has two
# outputs side by side, each a window of the Xvfb: screen0 (1024 x 768 at scale 1) on the left,
# screen1 (512 x 384 at scale 2, as a laptop's 2x panel) on the right, both 1024 x 768 pixels.
start_weston() {
  local outputs=(--width=1024 --height=768)
  [ "${1:-}" = two-outputs ] && e2e_screen_size=2048x768x24 outputs=(--output-count=2)
  start_display
  weston_dir=$(mktemp -d)
  chmod 700 "$weston_dir"
  cat > "$weston_dir/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff204060
panel-position=none
locking=false
INI
  [ "${1:-}" = two-outputs ] && cat >> "$weston_dir/weston.ini" <<'INI'
[output]
name=screen0
mode=1024x768
[output]
name=screen1
mode=512x384
scale=2
INI
  export XDG_RUNTIME_DIR=$weston_dir
  export WAYLAND_DISPLAY=wayland-e2e
  start_background weston --config="$weston_dir/weston.ini" --backend=x11-backend.so --use-pixman \
    --xwayland "${outputs[@]}" --socket="$WAYLAND_DISPLAY" --log="$weston_dir/weston.log"
  wait_for 30 weston_ready
  if [ "${1:-}" = two-outputs ]; then
    # Both outputs' windows open at the Xvfb's corner: the second goes to the right of the first.
    local right id
    for id in $(xdotool search --classname '^weston'); do
      xprop -id "$id" _NET_WM_NAME | grep -q 'screen1"$' && right=$id
    done
    [ -n "${right:-}" ] || fail "weston shows no window for its second output"
    xdotool windowmove "$right" 1024 0
    wait_for 10 eval 'xwininfo -id '"$right"' | grep -q "Absolute upper-left X:  1024"'
  fi
  weston_x11=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$weston_dir/weston.log" | tail -n 1)
  [ -n "$weston_x11" ] || fail "weston offers no XWayland display"
  # XWayland starts with its first client, and a window mapped before weston's window manager
  # is up is never shown.
  DISPLAY=$weston_x11 xdpyinfo >/dev/null 2>&1 || true
  wait_for 30 grep -q 'created wm' "$weston_dir/weston.log"
}

weston_ready() {
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && grep -q 'xserver listening on display' "$weston_dir/weston.log" &&
    [ "$(pixel_at 512 700)" = "$desktop_colour" ]
}

# near_desktop R,G,B: the pixel is the desktop's colour, or that colour darkened by at most 55%
# under a compositor's drop shadow (weston draws one around the rectangle of every X window).
# Black, what XWayland shows outside a shaped window, is neither.
near_desktop() {
  local r g b
  IFS=, read -r r g b <<< "$1"
  # The desktop is (32, 64, 96): a shade of it is (s, 2s, 3s) for s from 14 to 32.
  local s=$(((b + 1) / 3))
  [ "$s" -ge 14 ] && [ "$s" -le 33 ] && [ $((r - s)) -le 3 ] && [ $((s - r)) -le 3 ] &&
    [ $((g - 2 * s)) -le 4 ] && [ $((2 * s - g)) -le 4 ]
}

# locate_colour FILE R,G,B: prints "LEFT TOP" of the bounding box of that colour's pixels.
locate_colour() {
  local box
  box=$(convert "$1" -fill black +opaque "rgb($2)" -trim -format '%w %h %X %Y' info: 2>/dev/null) || return 1
  set -- $box
  [ "$1" -gt 1 ] || return 1
  echo "${3#+} ${4#+}"
}

# home_pointer: once a client shows, weston's X11 back end follows the Xvfb pointer by its
# movements rather than its place. Pushed into the top left corner both agree, and stay agreed
# while the pointer keeps inside the screen.
home_pointer() {
  xdotool mousemove 1023 767 mousemove 0 0
}
