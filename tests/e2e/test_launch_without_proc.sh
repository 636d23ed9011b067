#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the system cannot tell the launcher where it is installed (no /proc mounted, as in
# some containers and chroots), it starts nothing: neither JClic, whose archive would be
# looked for from the working folder, among the projects, nor an installer. Run in a mount
# namespace of its own, with an empty /proc, from its install folder.
source "$(dirname "$0")/lib.sh"

unshare --mount sh -c 'mount -t tmpfs none /proc' 2>/dev/null ||
    skip "no mount namespace with a /proc of its own can be made here (root needed)"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/inst"
make_install_folder "$install"
touch "$install/jclic/uno.zip"
mkdir -p "$install/jar"
: >"$install/jar/jclic.jar"
use_stand_in_java
stand_in_installers "$install"
# LeakSanitizer, in a sanitizer build, needs the /proc this hides.
# shellcheck disable=SC2016 # expanded by that shell
launch_in "$install" env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    unshare --mount sh -c 'mount -t tmpfs none /proc && exec "$0"' "$install/$E2E_LAUNCHER_FILE"
window=$(main_window) || fail "no window"
focus_window "$window"

click_at "$window" $(row_point 1)
read -r button_x button_y < <(control_point installButton)
click_at "$window" "$button_x" "$button_y"
# Nothing may come; what would come is a start within moments of the clicks.
! wait_starts 1 5 || fail "started without knowing its install folder: $(cat "$E2E_STARTS")"
kill -0 "$LAUNCHER_PID" || fail "the launcher ended"
echo ok
