#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X display whose resources ask for 120 dots per inch.
source "$(dirname "$0")/../../../../scripts/common.sh"
start_xvfb 1024x768x24
trap 'kill "$XVFB_PID"' EXIT
export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	120"
"$@"
