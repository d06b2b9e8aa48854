#!/usr/bin/env bash
# The about box read through MSAA from another process, as a Windows screen reader does: its four
# links and the icon are links whose values are their addresses and whose default action hands
# the address to the shell (wine's winebrowser, whose browser and mailer are a recorder here); the
# hidden extra is not there while hidden, and the patch on the icon never is, before or after it
# has shown the extra.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
. "$(dirname "$0")/winaboutlib.sh"
probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe PET_PROBE MSAA_PROBE}
msaa=${4:?usage: $0 BUILD_DIR QUIBBLON.exe PET_PROBE MSAA_PROBE}
[ -f "$probe" ] && [ -f "$msaa" ] || fail "a probe is missing"
. "$(dirname "$0")/winmsaalib.sh"
start_display wm
fresh_prefix
opened=$win_temp/opened
touch "$opened"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$opened" > "$win_temp/recorder"
chmod +x "$win_temp/recorder"
for list in Browsers Mailers; do
  wine reg add 'HKCU\Software\Wine\WineBrowser' /v "$list" /t REG_SZ /d "$win_temp/recorder" /f >/dev/null 2>&1
done
start_pet
opened_count_is() { [ "$(wc -l < "$opened")" = "$1" ]; }
e2e_on_failure() { echo "--- the box's tree:"; msaa_tree QUIBBLONfrmAbout || true; }

open_about
tree=$(msaa_tree QUIBBLONfrmAbout)
echo "$tree"
grep -q $'^0\tclient\tAbout QUIBBLON\t' <<< "$tree" || fail "the box's object is not the client area About QUIBBLON"
links=(
  "Nibbet the Penguin Homepage!!!|https://nibbet.example/"
  "Quibblon Homepage!!!!|https://quibblon.example/"
  "QUIBBLON icon|https://nibbet.example/"
)
for link in "${links[@]}"; do
  IFS='|' read -r name address <<<"$link"
  grep -qF "$(printf '1\tlink\t%s\t\t%s\t' "$name" "$address")" <<< "$tree" || fail "no link \"$name\" to $address"
done
[ "$(grep -c $'^1\tlink\t.*\tJump$' <<< "$tree")" -eq 5 ] || fail "not five links with the default action Jump"
grep -qE 'mailto:nibbet@nibbet\.example' <<< "$tree" || fail "no link to the character's mail"
secret() { grep -E 'YES|ZIBBLE|TURPENTINE' <<< "$1"; }
[ -z "$(secret "$tree" || true)" ] || fail "the hidden extra is there while hidden: $(secret "$tree")"
grep -q $'^1\tpush button\tOK\t\t\tfocusable,focused\tPress$' <<< "$tree" || fail "OK is not the focused push button"

count=0
for link in "${links[@]}"; do
  IFS='|' read -r name address <<<"$link"
  msaa_press QUIBBLONfrmAbout "$name" || fail "the default action of \"$name\" failed"
  count=$((count + 1))
  wait_for 10 opened_count_is "$count"
  [ "$(sed -n "${count}p" "$opened")" = "$address" ] || fail "\"$name\" opened $(sed -n "${count}p" "$opened"), not $address"
done

# The patch shows the extra, which is then there; the patch itself never is.
click_box 31 35
wait_for 5 shows "About QUIBBLON" YES
yes_there() { msaa_has QUIBBLONfrmAbout $'^1\tpush button\tYES\t'; }
wait_for 5 yes_there
tree=$(msaa_tree QUIBBLONfrmAbout)
[ "$(grep -c $'^1\t' <<< "$tree")" -eq 11 ] || fail "the box's children, with YES shown, are not its eleven shown controls:
$tree"
opened_count_is "$count" || fail "the patch opened an address"
echo "ok: the about box's links are links to their addresses and open them; the extra is there only once shown"
