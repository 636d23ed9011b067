#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same window at every display scaling: maximised on a 1920 x 1080 screen of 96, 120,
# 144 and 192 dots per inch (the X resources' Xft.dpi, as desktops set it) and at 96 with
# Qt's scale factor 2, the window fills the work area, and its bars, buttons, row pitch,
# names and icons are where the hand-worked table dpi_expected.txt puts them for that
# screen. The window manager starts before the resolution is set, so its title bar, and
# the window's size, are the same on every screen.
# E2E_SAVE_SCREENSHOTS=FOLDER keeps each screenshot there as linux-DPI.png (linux-scale2.png).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dpi.sh"

start_display 1920x1080x24
run_window_manager
xdotool mousemove 0 0
install="$E2E_TMP/install"
dpi_install_folder "$install"

# shown_at DPI NAME [ENV...]: the launcher on a screen of DPI, run with ENV, maximised;
# snapshot NAME.
shown_at() {
    local dpi=$1 name=$2
    shift 2
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    E2E_RUNNER=(env "$@")
    shown_maximised "$name" close_window
}

shown_at 96 linux-96
check_dpi_layout linux-96 96
shown_at 120 linux-120
check_dpi_layout linux-120 120
shown_at 144 linux-144
check_dpi_layout linux-144 144
shown_at 192 linux-192
check_dpi_layout linux-192 192
# Qt's scale factor asks for the same as a screen of twice the resolution.
shown_at 96 linux-scale2 QT_SCALE_FACTOR=2
check_dpi_layout linux-scale2 192
