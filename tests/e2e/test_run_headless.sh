#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What ./scripts/run does with no display: the launcher on a virtual display under a window
# manager, its screenshot taken once the window is maximised and painted, and nothing it
# started left running. test_run_headless_stand_ins.sh has the failures.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/headless.sh"

install="$E2E_TMP/install"
make_install_folder "$install"
"$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$install"

show "$install"
[ "$STATUS" = 0 ] || fail "exit code $STATUS: $(cat "$E2E_TMP/said")"
[ ! -s "$E2E_TMP/said" ] || fail "a run that worked said: $(cat "$E2E_TMP/said")"
read -r width height < <(identify -format '%w %h\n' "$E2E_TMP/shown.png")
[ "$width" = 1280 ] && [ "$height" -gt 900 ] || fail "the screenshot is $width x $height, not the maximised window"
expect_layout shown "$width" "$height"
echo "ok"
