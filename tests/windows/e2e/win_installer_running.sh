#!/usr/bin/env bash
# Installing and uninstalling while the programs of the install run, under wine, in a fresh
# prefix. The pet and the game are started from the install folder, the pet's stored setting is
# spoilt (only its closing handler writes it again), and then:
#   - the silent uninstall closes both first: the pet through its closing handler (the setting
#     written again, the tray icon gone), and no file of the install, no shortcut and no entry is
#     left;
#   - the same interactively, driven with xdotool: the confirm page, the notice that the pet is
#     running, the last page, each answered with Enter;
#   - an older build is installed and its pet started; this build installed silently over it
#     completes, closes the pet first through its closing handler, keeps the setting, and leaves
#     this build's files;
#   - the licence has Windows' line endings, installed and in the zip; the first and last pages
#     show the pet's face.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
script=${3:?usage: $0 BUILD_DIR SETUP.exe SCRIPT.nsi}
setup=$win_exe
start_display wm tray
fresh_prefix

makensis -V1 -DINPUTS="$(dirname "$setup")/installer-inputs.nsh" -DVERSION=1.4.2 \
  -DOUTFILE="$win_temp/older-setup.exe" "$script" >/dev/null || fail "makensis could not make the older build"
windows_variable() {
  wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}
folder="$(windows_variable LOCALAPPDATA)\\Programs\\Quibblon and Bonkadoo"
menu="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
installed=$(winepath -u "$folder" 2>/dev/null)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuibblonBonkadoo'
store() { wine reg add 'HKCU\Software\QUIBBLON\Settings' /v 'Always on top' /t REG_SZ /d "$1" /f >/dev/null 2>&1; }
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
shortcut_exists() {
  [ -f "$(winepath -u "$menu\\$1" 2>/dev/null)" ]
}
game_window() {
  xdotool search --onlyvisible --name '^Bonkadoo$' 2>/dev/null | head -n 1 | grep .
}
game_gone() { ! game_window; }
install_gone() {
  [ ! -e "$installed" ] && ! shortcut_exists Quibblon.lnk && ! shortcut_exists Bonkadoo.lnk &&
    ! wine reg query "$uninstall_key" >/dev/null 2>&1
}
left_behind() {
  echo "$(ls "$installed" 2>/dev/null) $(cd "$(winepath -u "$menu")" && ls | grep -i 'quibblon\|bonkadoo')"
}

# start_installed: the pet and the game from the install folder, as their shortcuts start them;
# the setting then spoilt, so that only the pet's closing handler can write it again.
start_installed() {
  start_background bash -c 'cd "$1" && exec wine "$1/QUIBBLON.exe"' pet "$installed"
  pet_pid=$last_pid
  wait_for 60 pet_painted
  wait_for 20 tray_icon
  start_background bash -c 'cd "$1" && exec wine "$1/Bonkadoo.exe"' game "$installed"
  wait_for 60 game_window
  store spoilt
}
# closed_by_handler: the pet and the game are gone, the pet through its closing handler.
closed_by_handler() {
  wait_for 20 pet_window_gone
  wait_for 20 game_gone
  wait_for 10 tray_icon_gone
  stored_is False || fail "the pet did not end through its closing handler: the setting reads $(stored_setting)"
}

# The silent uninstall.
wine "$setup" /S || fail "the installer failed"
start_installed
wine "$folder\\Uninstall.exe" /S || fail "the uninstaller did not start"
( wait_for 40 install_gone ) || fail "the silent uninstall left behind: $(left_behind)"
closed_by_handler

# The interactive uninstall: Enter on every page and on the notice, until nothing is left.
wine "$setup" /S || fail "the installer failed"
start_installed
start_background wine "$folder\\Uninstall.exe"
uninstaller_window() {
  xdotool search --onlyvisible --name 'Uninstall' 2>/dev/null | head -n 1 | grep .
}
wait_for 30 uninstaller_window
deadline=$((SECONDS + 60))
until install_gone && ! uninstaller_window; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the interactive uninstall left behind: $(left_behind)"
  if window=$(uninstaller_window); then
    xdotool windowactivate --sync "$window" key Return 2>/dev/null || true
  fi
  sleep 1
done
closed_by_handler

# This build over an older one whose pet runs.
wine "$win_temp/older-setup.exe" /S || fail "the older build did not install"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = 1.4.2 ] || fail "the older build is not installed"
start_installed
wine "$setup" /S || fail "installing over the running pet failed"
closed_by_handler
[ "$(reg_value "$uninstall_key" DisplayVersion)" = 1.4.3 ] || fail "the entry reads $(reg_value "$uninstall_key" DisplayVersion)"
for file in QUIBBLON.exe Bonkadoo.exe click.wav LICENSE.txt; do
  cmp -s "$installed/$file" "$(dirname "$setup")/stage/$file" || fail "$file is not this build's"
done
# The licence reads as lines on Windows, in the install and in the zip.
crlf_only() { [ -s "$1" ] && ! grep -q $'[^\r]$\|^$' "$1"; }
crlf_only "$installed/LICENSE.txt" || fail "the installed LICENSE.txt has lines without CRLF"
unzip -p "$(dirname "$setup")/Quibblon-Bonkadoo-1.4.3-portable.zip" '*/LICENSE.txt' > "$win_temp/zip-licence.txt"
crlf_only "$win_temp/zip-licence.txt" || fail "the zip's LICENSE.txt has lines without CRLF"
# The first and last pages' picture: the pet's face, as the art compiler draws it, in the strip.
side=$(dirname "$setup")/installer-side.bmp
face=$(dirname "$setup")/../../art/pet/face.bmp
[ "$(identify -format %wx%h "$side" 2>/dev/null)" = 164x314 ] || fail "the pages' picture is not 164 x 314"
differing=$(compare -metric AE "$face" "$side[140x170+12+72]" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the pages' picture is not the pet's face: $differing pixels differ"
echo "PASS: install and uninstall close the running pet and game through their closing handlers first, and leave nothing behind"
