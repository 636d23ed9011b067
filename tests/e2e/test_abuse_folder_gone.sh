#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project folder deleted, renamed or made unreadable while the launcher runs: the
# resize that follows reads the folder again and finds nothing to list. The launcher does
# not crash or hang, its list is empty, and closing it still ends it with exit code 0.
source "$(dirname "$0")/lib.sh"

start_display
use_nul_recording_java

# list_colours WIDTH HEIGHT: how many colours the inside of the list shows at that size.
list_colours() {
    local x y w h
    read -r _ x y w h < <(layout "$1" "$2" | grep '^projectList ')
    snapshot "$window" list
    convert "$E2E_TMP/list.png" -crop "$((w - 8))x$((h - 8))+$((x + 4))+$((y + 4))" +repage -format '%k' info:
}

list_blank() {
    [ "$(window_size "$window")" = "$1 $2" ] && [ "$(list_colours "$1" "$2")" = 1 ]
}

for way in deleted renamed unreadable; do
    install="$E2E_TMP/$way"
    make_install_folder "$install"
    make_entries "$install/jclic" file 5 'p%d.zip'
    start_launcher_under_permissions "$install"
    window=$(main_window) || fail "$way: no window"
    focus_window "$window"
    read -r width height < <(window_size "$window")
    [ "$(list_colours "$width" "$height")" -gt 1 ] || fail "$way: the list shows no rows to begin with"

    case $way in
        deleted) rm -rf "$install/jclic" ;;
        renamed) mv "$install/jclic" "$install/jclic.old" ;;
        unreadable) chmod 000 "$install/jclic" ;;
    esac
    xdotool windowsize "$window" 800 600
    wait_until 20 list_blank 800 600 || fail "$way: the list still shows rows after the resize"
    press Down

    close_window "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "$way: the launcher did not end"
    [ "$EXIT_CODE" = 0 ] || fail "$way: exit code $EXIT_CODE"
    chmod -R u+rwx "$install"
done
# Down in an empty list chooses nothing.
[ "$(nul_start_count)" = 0 ] || fail "a key in the empty list started java"
echo "ok"
