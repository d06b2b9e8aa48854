#!/usr/bin/env bash
# The start never hangs on the session bus. With no bus in the environment the pet starts none
# (libdbus would fork the threaded program to autolaunch one: a dbus-launch first in PATH notes
# every attempt), nor waits on a bus that takes the connection and never answers; the window
# shows, the classic tray gets the icon and QUIT ends the pet with status 0. The user bus at
# $XDG_RUNTIME_DIR/bus is still found: a StatusNotifier watcher there gets the icon. Last, ten
# starts in a row without a bus while two busy processes load the machine.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"
watcher_program=$pet_build/tests/e2e/pet/sni_watcher

silent_pid=
trap 'if [ -n "$silent_pid" ]; then kill -CONT "$silent_pid" 2>/dev/null || true; fi; pet_cleanup' EXIT

mkdir -p "$pet_temp/bin"
cat > "$pet_temp/bin/dbus-launch" <<EOF
#!/bin/sh
echo "\$*" >> "$pet_temp/autolaunched"
exit 1
EOF
chmod +x "$pet_temp/bin/dbus-launch"
[ ! -x /usr/bin/dbus-launch ] ||
  echo "note: /usr/bin/dbus-launch exists and runs before the one in PATH; an autolaunch goes unnoticed here"

# bus_escaped VALUE: VALUE as a D-Bus address value.
bus_escaped() {
  local value=$1 escaped= char i
  for ((i = 0; i < ${#value}; i++)); do
    char=${value:i:1}
    case $char in
      [-0-9A-Za-z_/.\\*]) escaped+=$char ;;
      *) escaped+=$(printf '%%%02x' "'$char") ;;
    esac
  done
  echo "$escaped"
}

# The runtime folders, each as a login session makes it.
for kind in empty file; do mkdir -m 700 "$pet_temp/run-$kind"; done
touch "$pet_temp/run-file/bus"
user_runtime="$pet_temp/run time,1"
mkdir -m 700 "$user_runtime"
user_bus=unix:path=$(bus_escaped "$user_runtime/bus")
user_bus_pid=$(dbus-daemon --session --address="$user_bus" --fork --nopidfile --print-pid=1)
e2e_pids+=("$user_bus_pid")
silent_bus=unix:path=$pet_temp/silent-bus
silent_pid=$(dbus-daemon --session --address="$silent_bus" --fork --nopidfile --print-pid=1)
e2e_pids+=("$silent_pid")
kill -STOP "$silent_pid"

# pet_environment ADDRESS RUNTIME: env(1) arguments for one start. ADDRESS: unset, empty or
# silent; RUNTIME: none, empty (a folder without a bus), file (its bus not a socket) or user-bus.
pet_environment() {
  local args=(-u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR "PATH=$pet_temp/bin:$PATH")
  case $1 in
    empty) args+=("DBUS_SESSION_BUS_ADDRESS=") ;;
    silent) args+=("DBUS_SESSION_BUS_ADDRESS=$silent_bus") ;;
  esac
  case $2 in
    empty | file) args+=("XDG_RUNTIME_DIR=$pet_temp/run-$2") ;;
    user-bus) args+=("XDG_RUNTIME_DIR=$user_runtime") ;;
  esac
  printf '%s\n' "${args[@]}"
}

# start_pet_in ENV_ARGUMENTS...: start_pet with the environment changed as env(1) changes it; the
# window within a few seconds.
start_pet_in() {
  start_background env "$@" bash -c 'cd "$1" && exec "$2"' start_pet "$pet_temp/cwd" "$pet_program"
  pet_pid=$last_pid
  wait_for 10 pet_painted
  pet_id=$(pet_window)
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
}

# quit_pet WHAT: QUIT ends the pet with status 0, and no session bus was autolaunched meanwhile.
quit_pet() {
  click_window 22 69
  wait_for 10 process_gone "$pet_pid"
  ends_with_status_0 "QUIT after a start with $1"
  [ ! -e "$pet_temp/autolaunched" ] ||
    fail "$1: a session bus was autolaunched $(wc -l < "$pet_temp/autolaunched") times"
}

registered() { grep -q '^registered ' "$pet_temp/watcher.out"; }

start_display wm tray
# what the environment offers | ADDRESS | RUNTIME | the tray that gets the icon
while IFS='|' read -r what address runtime tray <&3; do
  mapfile -t environment < <(pet_environment "$address" "$runtime")
  start_pet_in "${environment[@]}"
  if [ "$tray" = classic ]; then
    wait_for 10 tray_icon
  else
    : > "$pet_temp/watcher.out"
    start_background env DBUS_SESSION_BUS_ADDRESS="$user_bus" "$watcher_program" > "$pet_temp/watcher.out"
    watcher_pid=$last_pid
    wait_for 10 registered
  fi
  quit_pet "$what"
  [ "$tray" = classic ] || kill "$watcher_pid"
  echo "ok: $what: the window shows, the $tray tray gets the icon, QUIT ends the pet, nothing autolaunched"
done 3<<'EOF'
no bus named, no runtime folder|unset|none|classic
an empty address, a runtime folder without a bus|empty|empty|classic
a runtime folder whose bus is not a socket|unset|file|classic
a named bus that takes the connection and never answers|silent|none|classic
the user bus, in a folder whose name needs escaping|unset|user-bus|notifier
EOF

start_background sh -c 'exec yes > /dev/null'
busy=("$last_pid")
start_background sh -c 'exec yes > /dev/null'
busy+=("$last_pid")
mapfile -t environment < <(pet_environment unset empty)
for run in $(seq 1 10); do
  start_pet_in "${environment[@]}"
  quit_pet "no bus, the machine busy (start $run)"
done
kill "${busy[@]}"
echo "ok: ten starts without a bus on a busy machine each show the window and end on QUIT, none autolaunches"
