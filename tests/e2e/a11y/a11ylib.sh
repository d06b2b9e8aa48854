# Helpers for the accessibility tests. Source it after lib.sh:
#   . "$(dirname "$0")/a11ylib.sh"
# A private session bus with the accessibility bus and its registry (at-spi2-core), as a desktop
# session has them, and the probe that reads a program as a screen reader does (atspi_probe.py).

a11y_probe=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_probe.py
# Debian's own Python, where python3-gi installs; another python3 first on the PATH lacks it.
a11y_python=/usr/bin/python3

a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}

# start_a11y_bus: the session bus and the accessibility bus; call it after start_display (the bus
# launcher notes the bus's address on the display too). Qt's bridge is asked to come up whether or
# not a screen reader has said it is running.
start_a11y_bus() {
  local bus_info
  bus_info=$(dbus-daemon --session --print-address=1 --print-pid=1 --fork --nopidfile)
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<< "$bus_info")
  e2e_pids+=("$(sed -n 2p <<< "$bus_info")")
  start_background /usr/libexec/at-spi-bus-launcher --launch-immediately
  wait_for 20 a11y_bus_up
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# a11y_tree APP: the program's accessible tree, one object a line (see atspi_probe.py).
a11y_tree() {
  "$a11y_python" "$a11y_probe" tree "$1"
}

# a11y_press APP ROLE NAME: assistive technology's press on that object.
a11y_press() {
  "$a11y_python" "$a11y_probe" press "$1" "$2" "$3"
}

# a11y_has APP PATTERN: a line of the tree matches the extended regular expression PATTERN.
a11y_has() {
  local tree
  tree=$(a11y_tree "$1") || return 1
  grep -Eq "$2" <<< "$tree"
}

# start_a11y_listener APP SECONDS FILE: records the program's object events into FILE, and waits
# until the listener is registered.
start_a11y_listener() {
  start_background bash -c 'exec "$1" "$2" listen "$3" "$4" > "$5"' listener "$a11y_python" "$a11y_probe" "$1" "$2" "$3"
  a11y_listener_pid=$last_pid
  listening() { grep -q '^listening' "$1"; }
  wait_for 20 listening "$3"
}
