#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The list shows the project folder's "*.zip" files in the user's collation, Greek and
# accented names whole; each keyboard move (the first Home or End too) and each click
# starts java once on the project it selects, with the five-piece command line whose two paths stay one argument each,
# in the project folder, shown normally. A java.exe lying among the projects is not the
# one started. Hidden files, folders and names that only begin like "*.zip" are no rows.
source "$(dirname "$0")/lib.sh"

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
# In the order the rows show them.
rows=("Árbol.jclic.zip" "barco.ZIP" "Canción de cuna.zip" "Números.zip" "Ωμέγα και άλφα.jclic.zip")
for name in "${rows[@]}" oculto.zip notas.zipx; do : >"$install/jclic/$name"; done
hide "$install/jclic/oculto.zip"
mkdir "$install/jclic/carpeta.zip"
use_stand_in_java_exe
cp "$E2E_STANDIN" "$install/jclic/java.exe"
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

last=$((${#rows[@]} - 1))
# The first key reaches the list: it has the focus from the start.
for name in "${rows[@]}"; do
    press Down && expect_java_exe_start "$install" "$name"
done
press Down Up && expect_java_exe_start "$install" "${rows[last - 1]}"
press Home && expect_java_exe_start "$install" "${rows[0]}"
press End && expect_java_exe_start "$install" "${rows[last]}"

# Clicks on rows, the selected one included, each on a row's first or last line, so that
# rows a pixel higher or lower than expected take the click into the next row. The window
# opened maximised: its first rescale took the list's row height from the list's height
# beside the designed bars.
read -r width height < <(window_size "$window")
read -r _ _ list_top _ _ < <(layout "$width" "$height" | grep '^projectList ')
pitch=$(row_height 579 454 "$width" "$height")
for click in 2:0 2:$((pitch - 1)) 0:$((pitch - 1)); do
    row=${click%:*}
    click_at "$window" 100 $((list_top + 2 + row * pitch + ${click#*:}))
    expect_java_exe_start "$install" "${rows[row]}"
done

# In a window just opened, with nothing selected yet, End selects the last row and Home
# the first, each starting java as any other move does.
for key_row in "End:$last" Home:0; do
    close_through_window_manager "$window"
    wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end"
    start_launcher "$install"
    window=$(main_window) || fail "no window"
    focus_window "$window"
    press "${key_row%%:*}" && expect_java_exe_start "$install" "${rows[${key_row#*:}]}"
done

wait_stand_ins_ended || fail "a started program did not end"
expect_start_count "$E2E_EXPECTED_STARTS"
echo "ok"
