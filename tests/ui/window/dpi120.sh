#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X display whose resources ask for 120 dots per inch.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb"' EXIT
read -r number <"$fifo"
rm -f "$fifo"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	120"
"$@"
