#!/usr/bin/env bash
# The game runs natively on a Wayland session: it starts without printing anything, a round
# starts and its clock counts down, and End Game stops it.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/westonlib.sh"
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
shots=$build/e2e
mkdir -p "$shots"
temp=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$temp" "${weston_dir:-}"' EXIT

start_weston
start_background bash -c 'exec "$1" 2> "$2"' game "$build/game/Bonkadoo" "$temp/stderr"

# The two numbers, TIME LEFT and SCORE, are the only dark blue on the window.
digits=0,0,128
# game_place: sets DX, DY, the top left of the digits' bounding box.
game_place() {
  import -window root "$temp/screen.png" && local at
  at=$(locate_colour "$temp/screen.png" "$digits") || return 1
  set -- $at
  DX=$1 DY=$2
}
wait_for 30 game_place
home_pointer
screenshot "$shots/game-wayland.png"
! DISPLAY=$weston_x11 xdotool search --name '^Bonkadoo$' >/dev/null || fail "the game runs through XWayland"

# The buttons lie left of the numbers: Start Game 258 pixels, End Game 170.
time_left() { import -window root -crop "40x34+$((DX - 4))+$((DY - 4))" +repage -depth 8 "$1"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != 0 ]; }
time_left "$temp/idle.png"
xdotool mousemove $((DX - 258)) $((DY + 6)) click 1
started() { time_left "$temp/now.png" && differs "$temp/idle.png" "$temp/now.png"; }
wait_for 10 started
cp "$temp/now.png" "$temp/first.png"
ticked() { time_left "$temp/now.png" && differs "$temp/first.png" "$temp/now.png" && differs "$temp/idle.png" "$temp/now.png"; }
wait_for 10 ticked
screenshot "$shots/game-wayland-round.png"
xdotool mousemove $((DX - 170)) $((DY + 6)) click 1
ended() { time_left "$temp/now.png" && ! differs "$temp/idle.png" "$temp/now.png"; }
wait_for 10 ended

[ ! -s "$temp/stderr" ] || fail "the game printed: $(cat "$temp/stderr")"
echo "ok: the game plays natively on Wayland"
