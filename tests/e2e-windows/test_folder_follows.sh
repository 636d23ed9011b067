#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The list follows its folder with no restart: a project copied in as a file manager does
# (written under another name, then renamed in) is read by a screen reader among the rows,
# with the banner's count, within 10 s; projects removed go. The chosen row stays on its
# project (the next arrow key moves on from it), and no re-read starts java: only the keys
# did.
source "$(dirname "$0")/lib.sh"
: "${E2E_SCREENREADER:?the screen reader program}"

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
for n in 2 4 6; do : >"$install/jclic/Proyecto $n.jclic.zip"; done
use_stand_in_java_exe
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

screen_reader_reads "2 4 6" 3 || fail "the screen reader does not read the three projects"
press Down && expect_java_exe_start "$install" "Proyecto 2.jclic.zip"
press Down && expect_java_exe_start "$install" "Proyecto 4.jclic.zip"

start=$(now_ms)
: >"$install/jclic/Proyecto 3.jclic.zip.part"
mv "$install/jclic/Proyecto 3.jclic.zip.part" "$install/jclic/Proyecto 3.jclic.zip"
wait_until 10 screen_reader_reads "2 3 4 6" 4 || fail "10 s after a project was copied in, the list or the banner does not show it"
echo "the copied project was read after $(($(now_ms) - start)) ms"
# Still on "Proyecto 4", now the third row: the next row is "Proyecto 6".
press Down && expect_java_exe_start "$install" "Proyecto 6.jclic.zip"

rm "$install/jclic/Proyecto 2.jclic.zip" "$install/jclic/Proyecto 3.jclic.zip"
wait_until 10 screen_reader_reads "4 6" 2 || fail "10 s after two projects were removed, the list or the banner still shows them"
press Up && expect_java_exe_start "$install" "Proyecto 4.jclic.zip"

wait_stand_ins_ended || fail "a stand-in did not end"
expect_start_count "$E2E_EXPECTED_STARTS"
close_through_window_manager "$window"
wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end on a close request"
echo "ok"
