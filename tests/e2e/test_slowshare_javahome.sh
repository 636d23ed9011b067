#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The user's Java home on a share whose server has stopped answering, as roaming homes
# are when the network drops: the launcher's answers to JClic's first-run questions wait
# on it off the window's thread, so the window opens, a key still starts the project,
# and SALIR takes the window away within 3 s. Where the server holds the call (FUSE), the
# launcher ends with code 0 once it answers; where the call is only queued, at once.
source "$(dirname "$0")/lib.sh"
source "$QUINTAVO_SOURCE/tests/fixtures/slowshare.sh"
why=$(slowshare_unusable "$E2E_TMP")
[ -z "$why" ] || skip "$why"

install="$E2E_TMP/install"
make_install_folder "$install"
: >"$install/jclic/Uno.jclic.zip"
use_stand_in_java
home_source="$E2E_TMP/home-source"
mkdir -p "$home_source"
slowshare_mount "$home_source" "$E2E_TMP/javahome" || fail "the slow share did not mount: $(cat "$E2E_TMP/javahome.log")"
start_display
failures=()

for how in slowshare_hang slowshare_stop; do
    : >"$E2E_STARTS"
    "$how"
    start=$(now_ms)
    start_launcher "$install"
    window=$(main_window) || fail "no window ($how)"
    echo "$how: the window showed after $(($(now_ms) - start)) ms"
    [ "$how" != slowshare_hang ] || wait_until 10 slowshare_holds "$LAUNCHER_PID" ||
        failures+=("the launcher never asked the share for the Java home")
    focus_window "$window"
    press Down
    wait_until 10 sh -c "[ \"\$(grep -c '^--$' '$E2E_STARTS')\" = 1 ]" ||
        failures+=("$how: a key did not start the project while the home did not answer")
    start=$(now_ms)
    click_at "$window" 100 10
    window_gone() {
        ! xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null
    }
    wait_until 3 window_gone || failures+=("$how: SALIR did not take the window away within 3 s")
    echo "$how: SALIR took the window away after $(($(now_ms) - start)) ms"
    if [ "$how" = slowshare_stop ]; then
        wait_exit "$LAUNCHER_PID" 3 || failures+=("SALIR did not end the launcher while the server was stopped")
    fi
    slowshare_resume
    if wait_exit "$LAUNCHER_PID" 10; then
        [ "$EXIT_CODE" = 0 ] || failures+=("$how: the launcher ended with exit code $EXIT_CODE")
    else
        failures+=("$how: the launcher did not end once the server answered")
        kill "$LAUNCHER_PID"
    fi
done
slowshare_unmount

[ ${#failures[@]} = 0 ] || fail "$(printf '%s\n' "${failures[@]}")"
echo "ok"
