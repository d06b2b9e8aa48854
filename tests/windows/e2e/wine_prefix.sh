#!/usr/bin/env bash
# Boots the wine prefix that every wine test copies (once per build tree).
. "$(dirname "$0")/winelib.sh" "$1" "$2"
make_template
echo "PASS: the template prefix is ready"
