#!/usr/bin/env bash
# A StatusNotifier tray that comes up after the pet still gets its icon; the icon exports the
# popup menu (three items, the check mark's state), choosing "Always on top" through D-Bus
# toggles it, Activate raises the pet, and while the about box chosen from that menu is open,
# further tray requests do nothing. The pet prints nothing meanwhile.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"
watcher_program=$pet_build/tests/e2e/pet/sni_watcher

bus_info=$(dbus-daemon --session --print-address=1 --print-pid=1 --fork --nopidfile)
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<< "$bus_info")
e2e_pids+=("$(sed -n 2p <<< "$bus_info")")

start_display wm
# As in any login session; without it Qt notes where it puts its runtime files instead.
export XDG_RUNTIME_DIR=$pet_temp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The pet as start_pet starts it, with what it prints kept.
start_background bash -c 'cd "$1" && exec "$2" 2> "$3"' start_pet "$pet_temp/cwd" "$pet_program" "$pet_temp/stderr"
pet_pid=$last_pid
wait_for 20 pet_painted
pet_id=$(pet_window)
eval "$(xdotool getwindowgeometry --shell "$pet_id")"
above() { xprop -id "$pet_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

start_background bash -c 'exec "$1" > "$2"' watcher "$watcher_program" "$pet_temp/watcher.out"
registered() { grep -q '^registered ' "$pet_temp/watcher.out"; }
wait_for 10 registered
service=$(sed -n 's/^registered //p' "$pet_temp/watcher.out" | head -n 1)

call() { dbus-send --session --print-reply --dest="$service" "$@"; }
layout() { call /MenuBar com.canonical.dbusmenu.GetLayout int32:0 int32:-1 array:string:; }
# check_state N: the check mark's state, as the tray reads it.
check_state() { layout | grep -A 1 '"toggle-state"' | grep -q "int32 $1"; }
choose() { dbus-send --session --type=method_call --dest="$service" /MenuBar com.canonical.dbusmenu.Event \
  int32:"$1" string:clicked variant:int32:0 uint32:0; }

menu=$(layout)
for label in '_Always on top' 'E_XIT' '_ABOUT QUIBBLON'; do
  grep -q "string \"$label\"" <<< "$menu" || fail "the exported menu lacks \"$label\": $menu"
done
check_state 0 || fail "the exported check mark is set before anything was chosen"
! above || fail "the window is topmost before anything was chosen"

choose 1
wait_for 5 above
wait_for 5 check_state 1

start_background xmessage -geometry 400x300+$((X - 100))+$((Y - 50)) "a window over the pet"
cover_pid=$last_pid
covered() { [ "$(pixel_at $((X + 70)) $((Y + 85)))" != "$stage_colour" ]; }
# Topmost, the pet stays above the new window: take that back first.
choose 1
wait_for 5 check_state 0
xdotool windowraise "$(xdotool search --sync --onlyvisible --class xmessage | head -n 1)"
wait_for 10 covered
call /StatusNotifierItem org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
uncovered() { [ "$(pixel_at $((X + 70)) $((Y + 85)))" = "$stage_colour" ]; }
wait_for 10 uncovered
screenshot "$pet_shots/pet-status-notifier-raised.png"
kill -0 "$cover_pid" || fail "the covering window went away by itself"

choose 3
about_open() { xdotool search --onlyvisible --name '^About QUIBBLON$' >/dev/null; }
wait_for 10 about_open
choose 1
# Two round trips through the pet's event loop, so the choice has been dealt with.
layout >/dev/null
check_state 0 || fail "a tray request acted while the about box was open"
! above || fail "a tray request made the window topmost while the about box was open"
[ ! -s "$pet_temp/stderr" ] || fail "the pet printed: $(cat "$pet_temp/stderr")"
echo "ok: a StatusNotifier tray shows the pet's icon with its menu, toggles and raises"
