# Helpers for the wine tests that read the programs as a Windows screen reader does. Source it
# after winelib.sh, with msaa_probe.exe's path in $msaa.

# msaa_tree CLASS: the tree of the visible window of class CLASS (depth, role, name, description,
# value, states, default action; tab-separated).
msaa_tree() { wine "$msaa" tree "$1" 2>/dev/null | tr -d '\r'; }
# msaa_has CLASS LINE-REGEX: a line of the tree matches.
msaa_has() { msaa_tree "$1" | grep -Eq "$2"; }
msaa_press() { wine "$msaa" press "$1" "$2" >/dev/null 2>&1; }
msaa_focus() { wine "$msaa" focus "$1" 2>/dev/null | tr -d '\r'; }

# The pet's accessibility events, as its in-process listener writes them (QUIBBLON_ACCESSIBILITY_LOG):
# event, child, role, name, description; tab-separated.
pet_events=$WINEPREFIX/drive_c/accessibility-events.txt
export QUIBBLON_ACCESSIBILITY_LOG='C:\accessibility-events.txt'
# heard_since LINES EVENT TEXT-REGEX: after the first LINES lines, an EVENT whose name or
# description matches.
heard_since() { tail -n +"$(($1 + 1))" "$pet_events" | grep -Eq "^$2"$'\t'".*$3"; }
heard_lines() { wc -l < "$pet_events"; }
stage_says() { msaa_has QUIBBLONfrmMain $'^1\tanimation\tNibbet\'s stage\t'"$1"; }
