#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The banner shows the project count in place of its stored text "50 PROYECTOS", which
# shows only without a project folder: then the error box "File not found." comes first,
# and the window after it. The exit panel, the window manager's close request and the
# system's close key each end the launcher with exit code 0.
source "$(dirname "$0")/lib.sh"

start_windows_desktop

# banner NAME: the banner's face in snapshot NAME, as a digest of its colours.
banner() {
    local x y w h
    read -r _ x y w h < <(layout "$width" "$height" | grep '^banner ')
    convert "$E2E_TMP/$1.png" -crop "$((w - 2))x$((h - 2))+$((x + 1))+$((y + 1))" +repage -depth 8 txt:- |
        tail -n +2 | md5sum
}

# shows_layout NAME: the window shows its controls at its size; keeps snapshot NAME.
shows_layout() {
    read -r width height < <(window_size "$window")
    snapshot "$window" "$1" && expect_layout "$1" "$width" "$height"
}

# run_launcher INSTALL NAME CLOSE...: starts the launcher on INSTALL, keeps snapshot NAME
# of its window, closes it by running CLOSE, and checks that it ended with exit code 0.
run_launcher() {
    local install=$1 name=$2
    shift 2
    start_launcher "$install"
    window=$(main_window) || fail "$name: no window"
    wait_until 10 shows_layout "$name" || fail "$name: the window does not show its layout"
    "$@"
    wait_exit "$LAUNCHER_PID" 20 || fail "$name: the launcher did not end"
    [ "$EXIT_CODE" = 0 ] || fail "$name: exit code $EXIT_CODE"
}

click_exit_panel() {
    local x y w h
    read -r _ x y w h < <(layout "$width" "$height" | grep '^exitPanel ')
    click_at "$window" $((x + w / 2)) $((y + h / 2))
}

request_close() {
    close_through_window_manager "$window"
}

press_close_key() {
    focus_window "$window"
    press alt+F4
}

# Without a project folder: the box, and no window until it is closed. Wine traces the
# box's text.
missing="$E2E_TMP/sin proyectos"
make_install_folder "$missing"
rmdir "$missing/jclic"
WINEDEBUG=-all,trace+msgbox start_launcher "$missing"
box=$(box_before_window)
wait_until 10 grep -aqF 'MSGBOX_OnInit L"File not found."' "$E2E_TMP/launcher.log" ||
    fail "the box does not say \"File not found.\": $(grep -a MSGBOX "$E2E_TMP/launcher.log")"
window=$(window_after_box "$box")
wait_until 10 shows_layout stored || fail "stored: the window does not show its layout"
click_exit_panel
wait_exit "$LAUNCHER_PID" 20 || fail "the exit panel did not end the launcher"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the exit panel"

fifty="$E2E_TMP/cincuenta"
make_install_folder "$fifty"
for ((i = 10; i < 60; i++)); do : >"$fifty/jclic/p$i.zip"; done
run_launcher "$fifty" fifty request_close

empty="$E2E_INSTALL"
make_install_folder "$empty"
run_launcher "$empty" empty press_close_key

[ "$(banner fifty)" = "$(banner stored)" ] || fail "50 projects do not read like the stored banner"
[ "$(banner empty)" != "$(banner stored)" ] || fail "no project reads like the stored banner"
echo "ok"
