#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The list follows its folder with no restart: a project copied in as a file manager does
# (written under another name, then renamed in) shows within 5 s with the banner's count;
# one removed goes. The chosen row stays on its project wherever it moves, and no re-read
# starts java: only the click that chose the row did.
source "$(dirname "$0")/lib.sh"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/install"
make_install_folder "$install"
for n in 2 4 6; do : >"$install/jclic/Proyecto $n.jclic.zip"; done
use_stand_in_java
start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 20 shows_rows "$window" opened few || fail "the list shows no rows within 20 s"

# The middle of each of the first six rows, and the banner's face, worked out once.
row_middles=()
for row in 1 2 3 4 5 6; do row_middles+=("$(row_point "$row")"); done
read -r _ banner_x banner_y banner_w banner_h < <(layout 579 454 | grep '^banner ')

# rows_shown NAME: how many of the first six rows hold text or an icon in snapshot NAME:
# one crop of each row's left part, told apart by how many colours each shows.
rows_shown() {
    local crops=() middle
    for middle in "${row_middles[@]}"; do
        crops+=(\( -clone 0 -crop "200x12+6+$((${middle#* } - 6))" +repage -format '%k\n' -write info:- \))
    done
    convert "$E2E_TMP/$1.png" "${crops[@]}" null: 2>/dev/null | awk '$1 > 1 && !gap { n++; next } { gap = 1 } END { print n + 0 }'
}

# colour_at NAME ROW: the colour in the middle of row ROW, right of its name, R,G,B.
colour_at() {
    local middle=${row_middles[$2 - 1]}
    convert "$E2E_TMP/$1.png" -crop "1x1+$((${middle% *} + 200))+${middle#* }" +repage -depth 8 txt:- | tail -n 1 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# banner NAME: the banner's face in snapshot NAME.
banner() {
    convert "$E2E_TMP/$1.png" -crop "$((banner_w - 4))x$((banner_h - 4))+$((banner_x + 2))+$((banner_y + 2))" +repage \
        -depth 8 txt:- | md5sum
}

# shows NAME ROWS: snapshot NAME shows ROWS rows.
shows() {
    snapshot "$window" "$1" && [ "$(rows_shown "$1")" = "$2" ]
}

# Choosing "Proyecto 4" starts java on it, once.
click_at "$window" $(row_point 2)
expect_java_start "$install" "Proyecto 4.jclic.zip"
wait_until 5 shows chosen 3 || fail "the window does not show the three projects"
selected=$(colour_at chosen 2)
[ "$selected" != "$(colour_at chosen 1)" ] || fail "the chosen row does not look selected"
three=$(banner chosen)

start=$(now_ms)
: >"$install/jclic/Proyecto 3.jclic.zip.part"
mv "$install/jclic/Proyecto 3.jclic.zip.part" "$install/jclic/Proyecto 3.jclic.zip"
wait_until 5 shows copied 4 || fail "5 s after a project was copied in, the list shows $(rows_shown copied) rows, not 4"
echo "the copied project showed after $(($(now_ms) - start)) ms"
[ "$(banner copied)" != "$three" ] || fail "the banner still shows the count of three projects"
[ "$(colour_at copied 3)" = "$selected" ] || fail "the chosen project, now row 3, is not selected"
[ "$(colour_at copied 2)" != "$selected" ] || fail "row 2, now another project, is still selected"

rm "$install/jclic/Proyecto 6.jclic.zip" "$install/jclic/Proyecto 2.jclic.zip"
wait_until 5 shows removed 2 || fail "5 s after two projects were removed, the list shows $(rows_shown removed) rows, not 2"
[ "$(colour_at removed 2)" = "$selected" ] || fail "the chosen project, now row 2, is not selected"
[ "$(banner removed)" != "$(banner copied)" ] || fail "the banner still shows the count of four projects"

# Back to three projects: the banner reads as it did with three.
: >"$install/jclic/Proyecto 9.jclic.zip"
wait_until 5 shows again 3 || fail "the list does not show the third project"
[ "$(banner again)" = "$three" ] || fail "with three projects again the banner does not read as it did with three"

wait_settled || fail "a started program was not collected"
expect_start_count 1
close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end on a close request"
echo "ok"
