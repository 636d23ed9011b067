#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager the window opens maximised with its contents scaled to the
# screen, and every later maximise, restore or resize scales them again from the designed
# proportions: bars, list, buttons and choice where the proportions put them, in their
# colours and frames. The list's row height follows the height the list had while the
# bars still kept their previous heights.
source "$(dirname "$0")/lib.sh"

require_command openbox openbox
require_command wmctrl wmctrl

start_display 1280x1024x24
run_window_manager
xdotool mousemove 0 0

install="$E2E_TMP/install"
make_install_folder "$install"
# Names alike in height, so that each row's name starts the same distance below its top.
for name in xa.zip xc.zip xe.zip xo.zip; do : >"$install/jclic/$name"; done
start_launcher "$install"
window=$(main_window) || fail "no window"

# at_size NAME WIDTH HEIGHT ROW_HEIGHT: the window's contents are WIDTH x HEIGHT, laid out
# by the proportions, with rows ROW_HEIGHT pixels high; the snapshot is kept as NAME.
at_size() {
    [ "$(window_size "$window")" = "$2 $3" ] && snapshot "$window" "$1" && expect_layout "$1" "$2" "$3" &&
        [ "$(row_pitch "$1" "$2" "$3" "$4")" = "$4 $4" ]
}

# expect_size NAME WIDTH HEIGHT ROW_HEIGHT: waits for at_size.
expect_size() {
    wait_until 10 at_size "$@" && return
    echo "the window is $(window_size "$window"); rows $(row_pitch "$1" "$2" "$3" "$4") apart, expected $4" >&2
    expect_layout "$1" "$2" "$3"
    fail "$1: the contents at $2 x $3 do not match"
}

# full_width: the window spans the screen; sets width and height.
full_width() {
    read -r width height < <(window_size "$window")
    [ "$width" = 1280 ]
}
wait_until 10 is_maximised "$window" || fail "the window did not open maximised"
wait_until 10 full_width || fail "the maximised window is $width x $height"
# The first rescale starts from the designed bars, those of 579 x 454.
expect_size maximised "$width" "$height" "$(row_height 579 454 "$width" "$height")"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
expect_size restored 579 454 "$(row_height "$width" "$height" 579 454)"

xdotool windowsize "$window" 1158 908
expect_size double 1158 908 "$(row_height 579 454 1158 908)"

xdotool windowsize "$window" 290 227
expect_size half 290 227 "$(row_height 1158 908 290 227)"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
expect_size maximised-again "$width" "$height" "$(row_height 290 227 "$width" "$height")"

echo "ok"
