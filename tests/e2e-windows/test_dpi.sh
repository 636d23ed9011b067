#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same window at every display scaling, as Windows sets it (LogPixels, for the
# desktop and for the fonts, in this test's own prefix): maximised on a 1920 x 1080 screen
# of 96, 120, 144 and 192 dots per inch, the window covers the work area to the screen's
# bottom, and its bars, buttons, row pitch, names and icons are where the hand-worked
# table tests/e2e/dpi_expected.txt puts them for that screen.
# E2E_SAVE_SCREENSHOTS=FOLDER keeps each screenshot there as windows-DPI.png.
source "$(dirname "$0")/lib.sh"
source "$QUINTAVO_SOURCE/tests/e2e/dpi.sh"

start_windows_desktop 1920x1080x24
install=$E2E_INSTALL
dpi_install_folder "$install"

# registry_value FILE SECTION NAME VALUE: the registry file FILE (Wine's own, saved as text
# while no Wine server runs) with NAME set to VALUE in the key SECTION, as Wine writes it.
registry_value() {
    awk -v section="[$2]" -v name="\"$3\"=" -v value="$4" '
        index($0, section " ") == 1 { inside = 1 }
        inside && index($0, name) == 1 { next }
        inside && $0 == "" { print name value; inside = 0 }
        { print }' "$1" >"$1.new" && mv "$1.new" "$1"
}

# set_resolution DPI: the screen's resolution as Windows keeps it, for the desktop and for
# the fonts, in this test's prefix, which Wine takes as it starts.
set_resolution() {
    local value
    value=$(printf 'dword:%08x' "$1")
    wineserver -k 2>/dev/null || true
    wineserver -w
    registry_value "$WINEPREFIX/user.reg" 'Control Panel\\\\Desktop' LogPixels "$value"
    registry_value "$WINEPREFIX/system.reg" 'System\\\\CurrentControlSet\\\\Hardware Profiles\\\\Current\\\\Software\\\\Fonts' \
        LogPixels "$value"
}

for dpi in 96 120 144 192; do
    set_resolution "$dpi"
    shown_maximised "windows-$dpi" close_through_window_manager
    check_dpi_layout "windows-$dpi" "$dpi"
done
