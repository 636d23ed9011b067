#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install button starts the installer whose entry the install choice's text is, its
# quoted full path alone as the command line, in its own folder (install\), shown normally: the
# initial text, each entry picked with the keyboard or from the drop-down list, and an
# entry's text typed by hand. Any other text starts nothing.
source "$(dirname "$0")/lib.sh"

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
stand_in_installer_exes "$install"
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

read -r width height < <(window_size "$window")
read -r _ x y w h < <(layout "$width" "$height" | grep '^installButton ')
button_x=$((x + w / 2))
button_y=$((y + h / 2))

# popup_open: a second top-level window of the launcher shows, its drop-down list.
popup_open() {
    [ "$(xdotool search --onlyvisible --pid "$LAUNCHER_PID" | wc -l)" -gt 1 ]
}

# Pressing the button with the mouse gives it the focus; Tab goes on to the choice.
click_at "$window" "$button_x" "$button_y"
expect_installer_exe_start "$install" java_xp.exe
press Tab Down shift+Tab Return
expect_installer_exe_start "$install" jre-1_5_0_20-windows-i586-p-s.exe
press Tab Down shift+Tab space
expect_installer_exe_start "$install" jclicauthor.exe

# From the drop-down list: opened, moved up two entries and taken.
press Tab alt+Down
wait_until 10 popup_open || fail "the drop-down list did not open"
press Up Up Return shift+Tab Return
expect_installer_exe_start "$install" java_xp.exe

# type_choice TEXT: replaces the choice's text by TEXT typed key by key, then goes back to
# the install button.
type_choice() {
    press Tab End shift+Home BackSpace
    [ -z "$1" ] || xdotool type --delay 20 -- "$1"
    press shift+Tab
}

# Texts that are no entry, each tried with Enter and a click; the entry typed by hand
# afterwards is the next start, so none of them started anything.
for text in "jclic author" "JClic Author " "JCLIC AUTHOR" ""; do
    type_choice "$text"
    press Return
    click_at "$window" "$button_x" "$button_y"
done
type_choice "JClic Author"
press Return
expect_installer_exe_start "$install" jclicauthor.exe

wait_stand_ins_ended || fail "a started program did not end"
expect_start_count "$E2E_EXPECTED_STARTS"
echo "ok"
