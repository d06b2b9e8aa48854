#!/usr/bin/env bash
# The installed game starts from an unrelated folder, and its window's class is the application
# id that names its menu entry, so taskbars pair the two. Usage: bonkadoo_installed.sh BUILD_DIR
. "$(dirname "$0")/../lib.sh"

build=$(cd "${1:?usage: bonkadoo_installed.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
cleanup() {
  e2e_cleanup
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$work/cwd"
entry=$(ls "$prefix"/share/applications/*.Bonkadoo.desktop)
app_id=$(basename "$entry" .desktop)
program=$prefix/games/$(sed -n 's/^Exec=//p' "$entry")
[ -x "$program" ] || fail "the menu entry's program is not installed: $program"

start_display wm
start_background bash -c 'cd "$1" && exec "$2"' start_game "$work/cwd" "$program"
wait_for 20 window_id '^Bonkadoo$'
wid=$(window_id '^Bonkadoo$')
window_class=$(xprop -id "$wid" WM_CLASS)
[[ "$window_class" == *"\"$app_id\"" ]] || fail "window class: $window_class"
grep -qx "StartupWMClass=$app_id" "$entry" || fail "the menu entry names another window class"
echo "ok: the installed game's window has the class $app_id"
