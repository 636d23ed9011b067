#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A cursor file that is no file to read: a FIFO with no writer, a FIFO held open that
# never delivers a byte, a sparse file of 2 GiB, a link to an endless device, a folder.
# Start-up neither blocks nor reads it whole: the window opens, and closing it ends the
# launcher with exit code 0.
source "$(dirname "$0")/lib.sh"

start_display

for kind in fifo held-fifo sparse endless folder; do
    install="$E2E_TMP/$kind"
    make_install_folder "$install"
    cursor="$install/Hwarrow.cur"
    rm "$cursor"
    case $kind in
        fifo) mkfifo "$cursor" ;;
        held-fifo) mkfifo "$cursor" && exec {held}<>"$cursor" ;;
        sparse) truncate -s 2G "$cursor" ;;
        endless) ln -s /dev/zero "$cursor" ;;
        folder) mkdir "$cursor" ;;
    esac
    start_launcher "$install"
    # A blocked read would never end: the time limit only tells a hang from a slow start.
    window=$(find_window '^Quintavo 1\.0   ' 30) || fail "$kind: no window"
    close_window "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "$kind: the launcher did not end"
    [ "$EXIT_CODE" = 0 ] || fail "$kind: exit code $EXIT_CODE"
    [ "$kind" != held-fifo ] || exec {held}<&-
done
echo "ok"
