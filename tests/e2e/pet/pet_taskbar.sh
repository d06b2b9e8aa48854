#!/usr/bin/env bash
# The pet window carries no taskbar or pager entry: its window states say so before it maps,
# and tint2, a taskbar that lists utility windows, shows no button for it.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
# A taskbar of plain task buttons along the top, each with its window's title.
cat > "$pet_temp/tint2rc" <<'RC'
panel_items = T
panel_position = top center horizontal
panel_size = 100% 30
panel_background_id = 0
taskbar_mode = single_desktop
task_text = 1
task_icon = 1
task_maximum_size = 200 30
task_font_color = #ffffff 100
RC
start_background tint2 -c "$pet_temp/tint2rc"
wait_for 10 xdotool search --class tint2
# button_pixels: how much of the panel (on the black root) task buttons' icons and titles take.
button_pixels() {
  import -window root -crop 1024x30+0+0 -depth 8 txt:- | grep -v '^#' | grep -vc '(0,0,0' || true
}
no_buttons() { [ "$(button_pixels)" = 0 ]; }
wait_for 10 no_buttons

# A window that taskbars list gets a button: the panel can show one.
start_background xmessage -geometry 200x100+400+300 "listed"
listed_pid=$last_pid
a_button() { [ "$(button_pixels)" -gt 100 ]; }
wait_for 10 a_button
panel() { import -window root -crop 1024x30+0+0 +repage -depth 8 "$1"; }
panel "$pet_temp/one-button.png"
kill "$listed_pid"
wait_for 10 no_buttons

start_pet
states=$(xprop -id "$pet_id" _NET_WM_STATE)
grep -q _NET_WM_STATE_SKIP_TASKBAR <<< "$states" || fail "no skip-taskbar state: $states"
grep -q _NET_WM_STATE_SKIP_PAGER <<< "$states" || fail "no skip-pager state: $states"
[ "$(button_pixels)" = 0 ] || fail "the taskbar shows a button for the pet"
# The panel has taken the pet's window in by the time the next window's button shows; the
# panel then looks as it did with that window alone.
start_background xmessage -geometry 200x100+400+300 "listed"
wait_for 10 a_button
screenshot "$pet_shots/pet-taskbar.png"
panel "$pet_temp/now.png"
[ "$(compare -metric AE "$pet_temp/one-button.png" "$pet_temp/now.png" null: 2>&1)" = 0 ] ||
  fail "the taskbar shows a button for the pet beside the other window's"
echo "ok: the pet stays out of the taskbar and the pager"
