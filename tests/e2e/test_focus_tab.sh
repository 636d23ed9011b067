#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The list has the focus at the start. Tab goes list, hint button, install button, install
# choice and back to the list; Shift+Tab goes the other way. On a focused button the arrow
# keys move the focus within the bottom bar: Right and Down forward, Left and Up back,
# wrapping. Where the focus is shows by what a key does there: Down in the list starts java
# on the next project, Down in the choice picks its next entry, Enter and Space on the
# install button start the chosen installer, and on the hint button they start nothing.
source "$(dirname "$0")/lib.sh"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/install"
make_install_folder "$install"
for name in p1.zip p2.zip p3.zip p4.zip; do : >"$install/jclic/$name"; done
use_stand_in_java
stand_in_installers "$install"
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

# Forward with Tab. The choice's Down picks "Java para Win 98".
press Down
expect_java_start "$install" p1.zip
press Tab space Return Tab space
expect_installer_start "$install" java_xp.exe
press Tab Down Tab Down
expect_java_start "$install" p2.zip

# Back with Shift+Tab. The choice's Down picks "JClic Author".
press shift+Tab Down shift+Tab Return
expect_installer_start "$install" jclicauthor.exe
press shift+Tab space Return shift+Tab Down
expect_java_start "$install" p3.zip

# Arrows on the buttons. The choice's Up picks "Java para Win 98", then "Java para Win
# XP/Vista".
press Tab Right Return
expect_installer_start "$install" jclicauthor.exe
press Right Up shift+Tab Return
expect_installer_start "$install" jre-1_5_0_20-windows-i586-p-s.exe
# Left from the install button reaches the hint button (Enter does nothing there), Left
# again wraps round to the choice.
press Left Return Left Up shift+Tab space
expect_installer_start "$install" java_xp.exe
# Up goes back like Left and Down forward like Right; the third Down picks "Java para
# Win 98".
press Up Down Down Down shift+Tab Return
expect_installer_start "$install" jre-1_5_0_20-windows-i586-p-s.exe
# Up wraps round like Left; Down picks "JClic Author".
press Up Up Down shift+Tab Return
expect_installer_start "$install" jclicauthor.exe
# Right from the install button goes to the choice, whose own arrow keys then move its
# text cursor; Tab from there reaches the list.
press Right Right Tab Down
expect_java_start "$install" p4.zip

wait_settled || fail "a started program was not collected"
expect_start_count "$E2E_EXPECTED_STARTS"
echo "ok"
