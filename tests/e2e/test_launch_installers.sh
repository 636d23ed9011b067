#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install button starts the installer whose entry the install choice's text is, from
# its full path, with no argument, in its own folder (install/): the initial text, each entry
# picked with the keyboard or from the drop-down list, and the entry's text typed by hand.
# Any other text starts nothing. Enter and Space on the focused button click it; a double
# click is two clicks.
source "$(dirname "$0")/lib.sh"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/install folder with blanks"
make_install_folder "$install"
use_stand_in_java
stand_in_installers "$install"
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

# The install button's middle.
read -r button_x button_y < <(control_point installButton)

# popup_open: a second top-level window of the launcher shows, its drop-down list.
popup_open() {
    [ "$(xdotool search --onlyvisible --pid "$LAUNCHER_PID" | wc -l)" -gt 1 ]
}

# expect_installer PROGRAM [COUNT]: COUNT more starts (1 unless told), each of PROGRAM.
expect_installer() {
    local i
    for ((i = 0; i < ${2:-1}; i++)); do
        expect_installer_start "$install" "$1"
    done
}

# Pressing the button with the mouse gives it the focus; Tab goes on to the choice.
click_at "$window" "$button_x" "$button_y"
expect_installer java_xp.exe

press Tab Down shift+Tab Return
expect_installer jre-1_5_0_20-windows-i586-p-s.exe
press Tab Down shift+Tab space
expect_installer jclicauthor.exe
press Tab Up Up shift+Tab Return
expect_installer java_xp.exe

# From the drop-down list: opened, moved down two entries and taken.
press Tab alt+Down
wait_until 10 popup_open || fail "the drop-down list did not open"
press Down Down Return shift+Tab Return
expect_installer jclicauthor.exe

# type_choice TEXT: replaces the choice's text by TEXT typed key by key, then goes back to
# the install button.
type_choice() {
    press Tab ctrl+a BackSpace
    [ -z "$1" ] || xdotool type --delay 20 -- "$1"
    press shift+Tab
}

type_choice "Java para Win 98"
press Return
expect_installer jre-1_5_0_20-windows-i586-p-s.exe
type_choice "JClic Author"
press Return
expect_installer jclicauthor.exe

# Texts that are no entry: each is tried with Enter, Space and a click. The entry typed
# afterwards shows that none of them started anything. (A typed beginning of an entry is
# completed to the whole entry in the field, so it is no such text.)
for text in "jclic author" "JClic Author " " JClic Author" "JCLIC AUTHOR" "Java para Win 99" ""; do
    type_choice "$text"
    press Return space
    click_at "$window" "$button_x" "$button_y"
done
type_choice "Java para Win XP/Vista"
press Return
expect_installer java_xp.exe

xdotool mousemove --window "$window" "$button_x" "$button_y" click --repeat 2 --delay 100 1
expect_installer java_xp.exe 2

wait_settled || fail "a started program was not collected"
expect_start_count "$E2E_EXPECTED_STARTS"
echo "ok"
