#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each keyboard move of the list's selection starts java once on the project it selects
# (the first Home or End too), and a click on the selected row starts it again: java gets exactly -jar, the JClic
# archive and the project, each whole however odd the install folder's path, and runs in
# the project folder. Hidden entries and folders that match "*.zip" are not rows.
source "$(dirname "$0")/lib.sh"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/-e it's a \"quoted\" \$HOME; folder"
make_install_folder "$install"
for name in b.zip A.ZIP c.Zip .h.zip; do : >"$install/jclic/$name"; done
mkdir "$install/jclic/d.zip"
use_stand_in_java
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

# The first key reaches the list: it has the focus from the start.
press Down && expect_java_start "$install" A.ZIP
press Down && expect_java_start "$install" b.zip
press Down && expect_java_start "$install" c.Zip
press Up && expect_java_start "$install" b.zip
press End && expect_java_start "$install" c.Zip
press Home && expect_java_start "$install" A.ZIP
# A click on the row that is already selected.
click_at "$window" $(row_point 1) && expect_java_start "$install" A.ZIP
# In a window just opened, with nothing selected yet, End selects the last row and Home
# the first, each starting java as any other move does.
for key_row in End:c.Zip Home:A.ZIP; do
    close_window "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
    start_launcher "$install"
    window=$(main_window) || fail "no window"
    focus_window "$window"
    press "${key_row%%:*}" && expect_java_start "$install" "${key_row#*:}"
done
wait_settled || fail "a started program was not collected"
expect_start_count "$E2E_EXPECTED_STARTS"
echo "ok"
