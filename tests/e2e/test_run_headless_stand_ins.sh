#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What ./scripts/run does with no display when the window manager or the launcher fails,
# each played by a stand-in: one line says what did not happen, what the program printed
# follows, no screenshot is saved, it fails, and nothing it started is left running.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/headless.sh"

install="$E2E_TMP/install"
make_install_folder "$install"

# Each failure: the program a stand-in replaces, what the stand-in does after printing a
# line of its own, and the first line the run must say.
while IFS='|' read -r program action line; do
    stand_in="$E2E_TMP/stand-in/$program"
    mkdir -p "$stand_in"
    printf '#!/bin/sh\necho "the stand-in %s speaks" >&2\n%s\n' "$program" "$action" >"$stand_in/$program"
    chmod +x "$stand_in/$program"
    if [ "$program" = openbox ]; then
        show "$install" "$stand_in"
    else
        show "$stand_in"
    fi
    [ "$STATUS" != 0 ] || fail "$program: $action: the run did not fail"
    [ "$(head -n 1 "$E2E_TMP/said")" = "$line" ] || fail "$program: $action: the run said: $(cat "$E2E_TMP/said")"
    grep -qx "the stand-in $program speaks" "$E2E_TMP/said" ||
        fail "$program: $action: what it printed is not shown: $(cat "$E2E_TMP/said")"
    [ ! -e "$E2E_TMP/shown.png" ] || fail "$program: $action: a screenshot was saved"
done <<'CASES'
openbox|exit 1|No window manager: openbox ended without taking the screen.
openbox|exec sleep 600|No window manager: openbox did not take the screen within 20 s.
quintavo|exit 3|No window: the launcher ended, with exit code 3, without showing one.
CASES
echo "ok"
