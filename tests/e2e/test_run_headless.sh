#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What ./scripts/run does with no display: the launcher on a virtual display under a window
# manager, its screenshot taken once the window is maximised and painted. When the window
# manager or the launcher fails, one line says what did not happen, what the program
# printed follows, and it fails. Whatever happens, nothing it started is left running.
source "$(dirname "$0")/lib.sh"

require_command openbox openbox

install="$E2E_TMP/install"
make_install_folder "$install"
"$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$install"

# show INSTALL [PATH_FIRST]: the headless run of INSTALL/quintavo in a session of its own,
# with PATH_FIRST (if given) first on PATH; its messages go to $E2E_TMP/said, the
# screenshot to $E2E_TMP/shown.png. Sets STATUS, and fails the test if a process of that
# session is left once it has returned.
show() {
    STATUS=0
    rm -f "$E2E_TMP/shown.png"
    setsid --wait bash -c 'echo $$ >"$1/session"; PATH=$2$PATH; source "$3"; show_on_virtual_display "$4" "$1/shown.png"' \
        _ "$E2E_TMP" "${2:+$2:}" "$QUINTAVO_SOURCE/scripts/common.sh" "$1" </dev/null >"$E2E_TMP/said" 2>&1 ||
        STATUS=$?
    local left
    left=$(ps -s "$(cat "$E2E_TMP/session")" -o pid=,args= || true)
    [ -z "$left" ] || fail "left running:
$left
after saying:
$(cat "$E2E_TMP/said")"
}

show "$install"
[ "$STATUS" = 0 ] || fail "exit code $STATUS: $(cat "$E2E_TMP/said")"
[ ! -s "$E2E_TMP/said" ] || fail "a run that worked said: $(cat "$E2E_TMP/said")"
read -r width height < <(identify -format '%w %h\n' "$E2E_TMP/shown.png")
[ "$width" = 1280 ] && [ "$height" -gt 900 ] || fail "the screenshot is $width x $height, not the maximised window"
expect_layout shown "$width" "$height"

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
