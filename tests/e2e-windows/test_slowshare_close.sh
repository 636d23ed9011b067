#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projects on a share whose server stops answering, while a resize that changes the
# list's font makes the window read the folder again: the window's close button takes the
# window away within 3 s, and the launcher ends with exit code 0 once the server answers.
# Projects chosen while the server is stopped keep the window answering: the choices start
# in the order chosen once the server answers, and SALIR after such a choice takes the
# window away within 3 s, and nothing is started after it.
source "$(dirname "$0")/lib.sh"
require_command wmctrl wmctrl

install=$E2E_INSTALL
make_share_install_folder "$install" 100 --listing 0.2
start_windows_desktop

# start_and_stop_server: a launcher with its window painted, then the server stops and a
# restore to the designed size, which takes a smaller font for the list, makes the window
# read the folder, which waits on it.
start_and_stop_server() {
    start_launcher "$install"
    window=$(main_window) || fail "no window"
    wait_until 30 is_maximised "$window" || fail "the window did not open maximised"
    wait_until 30 painted_and_still "$window" "$E2E_TMP" || fail "the window is not painted"
    read -r maximised_width maximised_height < <(window_size "$window")
    rm -f "$E2E_TMP/last.ppm" "$E2E_TMP/previous.ppm"
    slowshare_stop
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wait_until 10 slowshare_holds "$LAUNCHER_PID" || fail "the resize did not read the folder"
}

window_gone() {
    ! xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null
}

# gone_then_ended WHAT: WHAT, just done, takes the window away within 3 s while the server
# is stopped; once it answers, the launcher ends with exit code 0. Under Wine a thread
# that waits on the stopped server cannot be ended, so the process ends only then.
gone_then_ended() {
    wait_until 3 window_gone || fail "$1 did not take the window away within 3 s while the server was stopped"
    echo "$1 took the window away after $(($(now_ms) - start)) ms with the server stopped"
    slowshare_resume
    wait_exit "$LAUNCHER_PID" 10 || fail "the launcher did not end once the server answered, after $1"
    [ "$EXIT_CODE" = 0 ] || fail "the launcher ended with exit code $EXIT_CODE after $1"
}

# choose ROW: a click in the middle of row ROW (0 first) of the list, restored from the
# maximised size.
choose() {
    local width height list_top pitch
    read -r width height < <(window_size "$window")
    read -r _ _ list_top _ _ < <(layout "$width" "$height" | grep '^projectList ')
    pitch=$(row_height "$maximised_width" "$maximised_height" "$width" "$height") || fail "no row height"
    click_at "$window" 100 $((list_top + 2 + $1 * pitch + pitch / 2))
}

use_stand_in_java_exe
start_and_stop_server
start=$(now_ms)
close_through_window_manager "$window"
gone_then_ended "the close"

# Two choices while the server is stopped and the folder's read waits on it (a choice
# waits on the share too: which player takes it, then java's start in the project folder)
# start once it answers, in the order chosen.
start_and_stop_server
choose 0
choose 2
slowshare_resume
expect_java_exe_start "$install" "Proyecto 001.jclic.zip"
expect_java_exe_start "$install" "Proyecto 003.jclic.zip"

# Once more with the window maximised again, which reads the folder again, then SALIR,
# which spans the top of the window: the window goes at once, and the choice made before
# it starts nothing, not even once the server answers.
wait_until 30 painted_and_still "$window" "$E2E_TMP" || fail "the window is not painted after the server came back"
slowshare_stop
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_until 10 is_maximised "$window" || fail "the window was not maximised again"
wait_until 10 slowshare_holds "$LAUNCHER_PID" || fail "maximising the window did not read the folder"
read -r _ _ list_top _ _ < <(layout $(window_size "$window") | grep '^projectList ')
click_at "$window" 100 $((list_top + 6))
start=$(now_ms)
click_at "$window" 100 10
gone_then_ended "SALIR after a choice"
wait_stand_ins_ended || fail "a started program did not end"
expect_start_count 2

echo "ok"
