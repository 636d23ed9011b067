#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window opens maximised on the demo projects; there, restored to 579 x 454 inside,
# and at twice that size every control shows where the designed proportions put it, in its
# colour, frame and bevel. The list shows one row per project and nothing below them.
# E2E_SAVE_SCREENSHOT=FILE keeps the screenshot of the maximised window in FILE.
source "$(dirname "$0")/lib.sh"

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
"$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$install" 2>/dev/null
projects=$(find "$install/jclic" -maxdepth 1 -name '*.zip' | wc -l)
[ "$projects" -ge 2 ] || fail "the demo folder holds $projects projects"
start_launcher "$install"
window=$(main_window) || fail "no window"

# shows_at NAME WIDTH HEIGHT: the window is WIDTH x HEIGHT inside and shows its controls
# where the proportions put them; keeps snapshot NAME.
shows_at() {
    [ "$(window_size "$window")" = "$2 $3" ] && snapshot "$window" "$1" && expect_layout "$1" "$2" "$3" 2>/dev/null
}

# expect_shown NAME WIDTH HEIGHT: waits for shows_at, and says what differs if it never
# holds.
expect_shown() {
    wait_until 10 shows_at "$@" && return 0
    echo "the window is $(window_size "$window")" >&2
    expect_layout "$@"
    fail "$1: the window at $2 x $3 does not match"
}

# dark_in NAME X Y WIDTH HEIGHT: how many pixels of the area are far darker than the
# list's colour (text and icons).
dark_in() {
    convert "$E2E_TMP/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 -format %c histogram:info:- |
        sed -E 's/^ *([0-9]+): \( *([0-9]+), *([0-9]+), *([0-9]+).*/\1 \2 \3 \4/' |
        awk '$2 + $3 + $4 < 300 { n += $1 } END { print n + 0 }'
}

wait_until 10 sh -c "xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED_VERT" || fail "the window did not open maximised"
# full_width: the window spans the screen; sets width and height.
full_width() {
    read -r width height < <(window_size "$window")
    [ "$width" = 1280 ]
}
wait_until 10 full_width || fail "the maximised window is $width x $height"

# One row a project below the list's frame, each holding an icon and a name, and nothing
# below the last. The first rescale took the row height from the list's height beside
# the designed bars.
read -r _ x list_top w h < <(layout "$width" "$height" | grep '^projectList ')
pitch=$(row_height 579 454 "$width" "$height")
rest=$((list_top + 2 + projects * pitch))

# shows_maximised_rows: the maximised window shows its layout and its rows, each the
# expected height.
shows_maximised_rows() {
    shows_at maximised "$width" "$height" && rows_shown &&
        [ "$(row_pitch maximised "$width" "$height" "$pitch")" = "$pitch $pitch" ]
}

# rows_shown: snapshot "maximised" shows the rows; says which one does not to standard
# error.
rows_shown() {
    local row
    for ((row = 0; row < projects; row++)); do
        [ "$(dark_in maximised $((x + 2)) $((list_top + 2 + row * pitch)) 300 "$pitch")" -gt 20 ] ||
            { echo "row $((row + 1)) is empty" >&2; return 1; }
    done
    [ "$(dark_in maximised $((x + 2)) "$rest" $((w - 4)) $((list_top + h - 2 - rest)))" = 0 ] ||
        { echo "something shows below row $projects" >&2; return 1; }
}

# The list fills its rows once the window is shown: the snapshot is taken again until it
# shows them.
wait_until 10 shows_maximised_rows 2>/dev/null || {
    expect_shown maximised "$width" "$height"
    rows_shown || fail "the list does not show its $projects rows"
    fail "the rows are $(row_pitch maximised "$width" "$height" "$pitch") pixels apart, not $pitch"
}
[ -z "${E2E_SAVE_SCREENSHOT:-}" ] || cp "$E2E_TMP/maximised.png" "$E2E_SAVE_SCREENSHOT"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
expect_shown restored 579 454
xdotool windowsize "$window" 1158 908
expect_shown double 1158 908
echo "ok"
