# Helpers for the wine tests of changing screens. Source it after winelib.sh and
# tests/e2e/screens/screenlib.sh, with $screens_probe set to screens_probe.exe.

[ -f "$screens_probe" ] || fail "$screens_probe is missing (the Linux build makes it with mingw-w64)"

# wine_monitors: the monitors as the programs read them, "LEFT TOP RIGHT BOTTOM" a line.
wine_monitors() {
  wine "$screens_probe" monitors 2>/dev/null | tr -d '\r'
}

# wine_follows_outputs: wine's monitors are the X server's outputs, the primary first. Wine puts
# the primary's corner at 0, 0 and keeps the X server's places only relative to it.
wine_follows_outputs() {
  local expected
  expected=$(monitors | tr 'x+' '  ' | LC_ALL=C sort | awk '
    NR == 1 { dx = $4; dy = $5 }
    { print $4 - dx, $5 - dy, $4 - dx + $2, $5 - dy + $3 }')
  [ "$(wine_monitors)" = "$expected" ]
}

# tell_of_display_change: once wine has taken in the outputs' change, every window is told of it
# with the WM_DISPLAYCHANGE that Windows sends then (wine 8 sends none of its own). The probe's
# broadcast has been seen to fail once under load, right after the primary output was resized,
# for a reason not yet found (the last failure's output is kept in the shots' folder): the message
# is sent again until one is handled; a window answers a second one as it answers the first.
tell_of_display_change() {
  wait_for 20 wine_follows_outputs
  wait_for 20 display_change_told
}

display_change_told() {
  wine "$screens_probe" displaychange >"$win_temp/probe.out" 2>&1 && return 0
  cp "$win_temp/probe.out" "$win_shots/screens-probe-failed.out"
  return 1
}
