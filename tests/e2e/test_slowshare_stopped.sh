#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projects on a share whose server stops answering, as when the network drops, while
# a resize reads the folder again: SALIR still ends the launcher with exit code 0 within
# 3 s. Where the server has taken the call and holds it (a FUSE share over a dead link),
# no process can end before it answers: SALIR then takes the window away within 3 s, and
# the launcher ends with code 0 once the server answers. Once the server is back, the
# next read shows the folder as it is then. After a project chosen while the server is
# stopped, SALIR still ends the launcher within 3 s.
source "$(dirname "$0")/lib.sh"

install="$E2E_TMP/install"
make_share_install_folder "$install" 100 --listing 0.2
start_display
failures=()

# start_and_stop_server [HOW]: a launcher with its list full of rows, then the server
# stops (HOW: slowshare_stop, or slowshare_hang) and a resize makes the list read the
# folder, which waits on it.
start_and_stop_server() {
    start_launcher "$install"
    window=$(main_window) || fail "no window"
    wait_until 20 shows_rows "$window" shown || fail "the list shows no rows within 20 s"
    "${1:-slowshare_stop}"
    xdotool windowsize "$window" 800 600
    wait_until 10 slowshare_holds "$LAUNCHER_PID" || fail "the resize did not read the folder"
}

# salir_while_stopped [WHAT]: a click on SALIR, WHAT (such as " after a choice") the
# step before it, ends the launcher with exit code 0 within 3 s while the server is
# stopped; then the server answers again.
salir_while_stopped() {
    local what=${1:-} start
    start=$(now_ms)
    # The exit panel spans the top of the window at either size.
    click_at "$window" 100 10
    if wait_exit "$LAUNCHER_PID" 3; then
        [ "$EXIT_CODE" = 0 ] || failures+=("SALIR$what ended the launcher with exit code $EXIT_CODE")
        echo "SALIR$what ended the launcher after $(($(now_ms) - start)) ms with the server stopped"
    else
        slowshare_resume
        if wait_exit "$LAUNCHER_PID" 10; then
            failures+=("SALIR$what did not end the launcher while the server was stopped; it ended $(($(now_ms) - start)) ms after the click, once the server was back, with exit code $EXIT_CODE")
        else
            failures+=("SALIR$what did not end the launcher, not even once the server was back")
            kill "$LAUNCHER_PID"
        fi
    fi
    slowshare_resume
}

start_and_stop_server
salir_while_stopped

# A project chosen while the server is stopped (its start waits on the share, where it
# runs), then SALIR.
use_stand_in_java
start_and_stop_server
read -r _ x y _ _ < <(layout 800 600 | grep '^projectList ')
click_at "$window" 100 $((y + 6))
salir_while_stopped " after a choice"

# The server takes the call and holds it.
start_and_stop_server slowshare_hang
start=$(now_ms)
click_at "$window" 100 10
window_gone() {
    ! xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null
}
wait_until 3 window_gone ||
    failures+=("SALIR did not take the window away within 3 s while the server held the folder's read")
echo "SALIR took the window away after $(($(now_ms) - start)) ms with the server holding the read"
slowshare_resume
if wait_exit "$LAUNCHER_PID" 10; then
    [ "$EXIT_CODE" = 0 ] || failures+=("once the server answered, the launcher ended with exit code $EXIT_CODE")
else
    failures+=("the launcher did not end once the server answered")
fi

start_and_stop_server
# While the server is away, most projects go; the read after its return shows the few left.
find "$SHARE_SOURCE" -type f ! -name 'Proyecto 00[123].jclic.zip' -delete
slowshare_resume
xdotool windowsize "$window" 1158 908
few_rows() {
    [ "$(window_size "$window")" = "1158 908" ] && shows_rows "$window" back few
}
wait_until 15 few_rows ||
    failures+=("15 s after the server came back and the window was resized, the list does not show the few projects left")
close_window "$window"
wait_exit "$LAUNCHER_PID" 10 || failures+=("the launcher did not end on a close request once the server was back")

[ ${#failures[@]} = 0 ] || fail "$(printf '%s\n' "${failures[@]}")"
echo "ok"
