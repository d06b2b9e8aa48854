#!/usr/bin/env bash
# Every way the pet ends runs its closing handler: the tray icon goes and the "Always on top"
# choice is stored. Each case turns the choice on (stored at once), spoils the stored text, ends
# the pet, and finds the choice stored again: only the closing handler writes it then.
#   end-session   wine's wineboot --end-session: WM_QUERYENDSESSION, then WM_ENDSESSION, as at
#                 sign-out or shutdown
#   quit          the QUIT button
. "$(dirname "$0")/winelib.sh" "$1" "$2"
start_display wm tray
fresh_prefix

store() { wine reg add 'HKCU\Software\QUIBBLON\Settings' /v 'Always on top' /t REG_SZ /d "$1" /f >/dev/null 2>&1; }
for way in end-session quit; do
  store False
  start_pet
  wait_for 20 tray_icon
  click_window 70 25 3
  wait_for 10 menu_open
  choose_menu_item 0
  wait_for 5 stored_is True
  store spoilt
  stored_is spoilt || fail "the stored text could not be spoilt"
  case "$way" in
    end-session) wineboot --end-session ;;
    quit) click_window 23 70 ;; # picBtnReset(0), 10 x 10 at (18, 65)
  esac
  wait_for 20 process_gone "$pet_pid"
  wait_for 10 tray_icon_gone
  stored_is True || fail "$way stored $(stored_setting)"
done
echo "PASS: the end of a session and QUIT both remove the icon and store the setting"
