#!/usr/bin/env bash
# The installer carries its version block; under wine, in a fresh prefix: an older build installed
# silently with the pet started at sign-in, then this build over it; both programs, the click and
# the licence are in the user's programs folder, the Start-menu shortcuts start them there, the
# list of installed programs has the entry, and the pet's saved setting and the sign-in choice
# outlive the upgrade; the pet started from its shortcut finds its click; the silent uninstall
# takes every file and shortcut of the install and leaves the setting.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
shortcut_probe=${3:?usage: $0 BUILD_DIR SETUP.exe shortcut_probe.exe SCRIPT.nsi SEND_CLOSE_REQUEST}
script=${4:?usage: $0 BUILD_DIR SETUP.exe shortcut_probe.exe SCRIPT.nsi SEND_CLOSE_REQUEST}
send_close_request=${5:?usage: $0 BUILD_DIR SETUP.exe shortcut_probe.exe SCRIPT.nsi SEND_CLOSE_REQUEST}
setup=$win_exe
[ -f "$shortcut_probe" ] || fail "$shortcut_probe is missing (the Linux build makes it with mingw-w64)"

# The installer's own version block, as the resource compiler reads it back.
version_block=$(x86_64-w64-mingw32-windres -i "$setup" -O rc 2>/dev/null | tr -d '\r')
for line in ' FILEVERSION 1, 4, 3, 0' ' PRODUCTVERSION 1, 4, 3, 0' 'VALUE "ProductName", "Quibblon and Bonkadoo"' \
  'VALUE "ProductVersion", "1.4.3"' 'VALUE "CompanyName", "The Quibblon team"' \
  'VALUE "OriginalFilename", "Quibblon-Bonkadoo-1.4.3-setup.exe"'; do
  grep -qF -- "$line" <<<"$version_block" || fail "the installer's version block lacks: $line"
done

start_display wm tray
fresh_prefix

# The older build: the same script and files, an older version.
makensis -V1 -DINPUTS="$(dirname "$setup")/installer-inputs.nsh" -DVERSION=1.4.2 \
  -DOUTFILE="$win_temp/older-setup.exe" "$script" >/dev/null || fail "makensis could not make the older build"

windows_variable() {
  wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}
folder="$(windows_variable LOCALAPPDATA)\\Programs\\Quibblon and Bonkadoo"
menu="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
installed=$(winepath -u "$folder" 2>/dev/null)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuibblonBonkadoo'

# reg_value KEY NAME: the value as `wine reg query` shows it.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
reg_value_is() {
  [ "$(reg_value "$1" "$2")" = "$3" ]
}
setting_kept() {
  reg_value_is 'HKCU\Software\QUIBBLON\Settings' 'Always on top' True || fail "the pet's saved setting is gone"
}
shortcut_exists() {
  [ -f "$(winepath -u "$menu\\$1" 2>/dev/null)" ]
}

wine "$win_temp/older-setup.exe" /S /STARTATSIGNIN || fail "the older build did not install"
reg_value_is "$uninstall_key" DisplayVersion 1.4.2 || fail "the older build's entry reads $(reg_value "$uninstall_key" DisplayVersion)"
shortcut_exists 'Startup\Quibblon.lnk' || fail "the older build did not start the pet at sign-in"
# What the pet stores when "Always on top" is chosen.
wine reg add 'HKCU\Software\QUIBBLON\Settings' /v 'Always on top' /t REG_SZ /d True /f >/dev/null 2>&1

wine "$setup" /S || fail "the installer failed"
setting_kept

# The files: exactly these, each the file the build staged.
[ "$(cd "$installed" && ls | sort | paste -sd ' ')" = "Bonkadoo.exe LICENSE.txt QUIBBLON.exe Uninstall.exe click.wav" ] ||
  fail "the install folder holds: $(ls "$installed")"
for file in QUIBBLON.exe Bonkadoo.exe click.wav LICENSE.txt; do
  cmp -s "$installed/$file" "$(dirname "$setup")/stage/$file" || fail "$file is not the build's"
done

# The shortcuts: the program, started in the install folder. The sign-in one was chosen before.
shortcuts=(
  "Quibblon.lnk QUIBBLON.exe"
  "Bonkadoo.lnk Bonkadoo.exe"
  "Startup\\Quibblon.lnk QUIBBLON.exe"
)
for case in "${shortcuts[@]}"; do
  read -r link program <<<"$case"
  reading=$(wine "$shortcut_probe" "$menu\\$link" 2>/dev/null | tr -d '\r') || fail "no shortcut $link"
  grep -qxF "target=$folder\\$program" <<<"$reading" || fail "$link: $reading"
  grep -qxF "workdir=$folder" <<<"$reading" || fail "$link does not start in the install folder: $reading"
done

# The entry in the list of installed programs.
entries=(
  "DisplayName|Quibblon and Bonkadoo"
  "DisplayVersion|1.4.3"
  "Publisher|The Quibblon team"
  "DisplayIcon|$folder\\QUIBBLON.exe,0"
  "InstallLocation|$folder"
  "UninstallString|\"$folder\\Uninstall.exe\""
  "QuietUninstallString|\"$folder\\Uninstall.exe\" /S"
)
for entry in "${entries[@]}"; do
  reg_value_is "$uninstall_key" "${entry%%|*}" "${entry#*|}" ||
    fail "${entry%%|*} reads '$(reg_value "$uninstall_key" "${entry%%|*}")', not '${entry#*|}'"
done
size_kb=$(($(reg_value "$uninstall_key" EstimatedSize)))
actual_kb=$(du -sk --apparent-size "$installed" | cut -f1)
[ "$size_kb" -ge $((actual_kb - 8)) ] && [ "$size_kb" -le $((actual_kb + 8)) ] ||
  fail "EstimatedSize is $size_kb KB for $actual_kb KB of files"

# The pet from its Start-menu shortcut: the click comes from the install folder.
log=$win_temp/wine.log
WINEDEBUG=+file,+mmio start_background bash -c 'exec wine start "$1" 2>"$2"' pet "$menu\\Quibblon.lnk" "$log"
wait_for 60 pet_painted
pet_id=$(pet_window)
eval "$(xdotool getwindowgeometry --shell "$pet_id")"
: > "$log"
click_window 48 144
# wine's trace doubles every backslash.
traced_click=$(printf '%s' "$folder\\click.wav" | sed 's/\\/\\\\/g')
click_opened() {
  # Counting reads the whole trace: a reader that stops early would fail the pipeline.
  grep -a 'MMIO_Open' "$log" | grep -cF "$traced_click" >/dev/null
}
wait_for 10 click_opened
"$send_close_request" "$pet_id"
wait_for 20 pet_window_gone
setting_kept

# The silent uninstall runs from a copy of itself, so its end shows in what it removes.
wine "$folder\\Uninstall.exe" /S || fail "the uninstaller did not start"
install_gone() {
  [ ! -e "$installed" ] && ! shortcut_exists Quibblon.lnk && ! shortcut_exists Bonkadoo.lnk &&
    ! shortcut_exists 'Startup\Quibblon.lnk' && ! wine reg query "$uninstall_key" >/dev/null 2>&1
}
( wait_for 30 install_gone ) ||
  fail "left behind: $(ls "$installed" 2>/dev/null) $(cd "$(winepath -u "$menu")" && ls -R | grep -i 'quibblon\|bonkadoo')"
setting_kept
echo "PASS: installs over an older build keeping the setting, shortcuts start in the install folder, the entry is listed, the pet finds its click, the uninstall leaves only the setting"
