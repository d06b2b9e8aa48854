#!/usr/bin/env bash
# The installed pet, started from an unrelated folder, finds its click in the installed data
# folder: FEED makes it look there and find the file. The file-status calls are watched with
# strace, so no sound card is needed. Its window's class is the application id that names its
# menu entry, so taskbars pair the two. Usage: pet_installed_click.sh BUILD_DIR
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

prefix=$pet_temp/prefix
cmake --install "$pet_build" --prefix "$prefix" >/dev/null
pet_program=$prefix/games/Quibblon
installed_click=$prefix/share/quibblon/click.wav
[ -x "$pet_program" ] || fail "no installed program at $pet_program"
[ -f "$installed_click" ] || fail "no installed click at $installed_click"
[ ! -e "$prefix/games/click.wav" ] || fail "a click lies beside the installed program"
trace=$pet_temp/trace

start_display wm
start_background bash -c 'cd "$1" && exec strace -f -qq -e trace=%stat,%file -o "$2" "$3"' \
  start_pet "$pet_temp/cwd" "$trace" "$pet_program"
pet_pid=$last_pid
wait_for 30 pet_painted
pet_id=$(pet_window)
eval "$(xdotool getwindowgeometry --shell "$pet_id")"

entry=$(ls "$prefix"/share/applications/*.Quibblon.desktop)
app_id=$(basename "$entry" .desktop)
grep -qx "StartupWMClass=$app_id" "$entry" || fail "the menu entry names another window class"
window_class=$(xprop -id "$pet_id" WM_CLASS)
[[ "$window_class" == *"\"$app_id\"" ]] || fail "window class: $window_class"

# A file-status call on that path that succeeded (returned 0).
looked_up_and_found() {
  awk -v path="\"$1\"" 'index($0, path) && / = 0$/ { found = 1 } END { exit !found }' "$trace"
}
looked_up_and_missed() {
  awk -v path="\"$1\"" 'index($0, path) && /ENOENT/ { found = 1 } END { exit !found }' "$trace"
}
looked_up_and_found "$installed_click" && fail "the click was looked up before any click"
click_window 48 144
wait_for 10 looked_up_and_found "$installed_click"
# The current folder and the program's own folder were asked first, and had none.
looked_up_and_missed "$pet_temp/cwd/click.wav" || fail "the current folder was not asked first"
looked_up_and_missed "$prefix/games/click.wav" || fail "the program's folder was not asked"
echo "ok: the installed pet finds its click in $installed_click"
