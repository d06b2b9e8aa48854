#!/usr/bin/env bash
# The about box read through the registry: its links are links with their addresses, its labels
# are labels, and nothing gives the secret away until the patch is clicked: the extra's button
# then appears, as it appears to the eye.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/a11ylib.sh"

start_display wm tray
start_a11y_bus
start_pet
open_about
wait_for 20 a11y_has Quibblon $'\tdialog\tAbout QUIBBLON\t'
tree=$(a11y_tree Quibblon)
echo "$tree" > "$pet_shots/a11y-about-tree.txt"
echo "$tree"
while IFS='|' read -r name address; do
  grep -Fq "$(printf '\tlink\t%s\t%s\t' "$name" "$address")" <<< "$tree" || fail "no link \"$name\" to $address"
done <<'LINKS'
Nibbet the Penguin Homepage!!!|https://nibbet.example/
Quibblon Homepage!!!!|https://quibblon.example/
Email Nibbet!!!!!|mailto:nibbet@nibbet.example
Email Quibblon author!!|mailto:author@quibblon.example
QUIBBLON icon|https://nibbet.example/
LINKS
for label in QUIBBLON 'Version 1.4.3' 'NIBBET IS OUR NICE FRIEND'; do
  grep -Fq "$(printf '\tlabel\t%s\t' "$label")" <<< "$tree" || fail "no label \"$label\""
done
for secret in YES ZIBBLE TURPENTINE; do
  grep -q "$secret" <<< "$tree" && fail "the tree gives the secret away: $secret"
done
# The icon is a leaf: no patch lies on it for a screen reader to find.
icon_depth=$(grep $'\tlink\tQUIBBLON icon\t' <<< "$tree" | cut -f 1)
grep -A 1 $'\tlink\tQUIBBLON icon\t' <<< "$tree" | tail -n 1 | grep -q "^$((icon_depth + 1))"$'\t' &&
  fail "something lies on the icon in the tree"

# The patch, clicked as a sighted user finds it, brings the button into sight and into the tree.
# (The patch lies at 28..33, 31..38 of the box.)
xdotool mousemove --window "$(about_box)" 30 34 click 1
wait_for 10 a11y_has Quibblon $'\tpush button\tYES\t'
echo "ok: links and labels with their roles, the secret kept until found"
