# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests of what ./scripts/run does with no display. Sourced after lib.sh.
require_command openbox openbox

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
