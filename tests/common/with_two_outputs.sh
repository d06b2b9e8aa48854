#!/usr/bin/env bash
# with_two_outputs.sh BUILD_DIR PROGRAM [ARGUMENT...]: runs PROGRAM on a private Xorg whose two
# dummy outputs lie side by side, DUMMY0 at 1x on the left and DUMMY1 at 2x on its right, with no
# window manager (the program brings its own).
tests=$(cd "$(dirname "$0")/.." && pwd)
. "$tests/e2e/lib.sh"
. "$tests/e2e/pet/petlib.sh" "$1"
. "$tests/e2e/screens/screenlib.sh"
shift
start_xorg_server
export QT_SCREEN_SCALE_FACTORS="DUMMY0=1;DUMMY1=2" QT_QPA_PLATFORM=xcb
"$@"
