#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no window manager the window keeps its restored size, 579 x 454: every control
# shows in its designed place, colour, frame and bevel; the list shows one row per project;
# the banner shows the count in place of its stored text.
# E2E_SAVE_SCREENSHOT=FILE keeps the screenshot of the demo install folder in FILE.
source "$(dirname "$0")/lib.sh"

# run_launcher INSTALL NAME: starts the launcher on INSTALL, waits for its window at the
# designed size, keeps a snapshot NAME once it shows a complete layout, and closes it
# from its exit panel.
run_launcher() {
    start_launcher "$1"
    local box window
    if [ ! -d "$1/jclic" ]; then
        box=$(find_window '^Quintavo 1\.0$') || fail "no error box"
        xdotool key --window "$box" Return 2>/dev/null || true
    fi
    window=$(main_window) || fail "no window"
    [ "$(window_size "$window")" = "579 454" ] || fail "the window is $(window_size "$window"), not 579 x 454"
    wait_until 10 snapshot_matches "$window" "$2" || {
        expect_layout "$2" 579 454
        fail "$2: the layout does not match"
    }
    click_at "$window" $(control_point exitPanel)
    wait_exit "$LAUNCHER_PID" 20 || fail "the exit panel did not end the launcher"
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
}

snapshot_matches() {
    snapshot "$1" "$2" && expect_layout "$2" 579 454
}

# banner NAME: the banner's face in snapshot NAME, as one line of colours.
banner() {
    convert "$E2E_TMP/$1.png" -crop 575x30+2+34 +repage -depth 8 txt:- | tail -n +2 | md5sum
}

# dark_in NAME X Y WIDTH HEIGHT: how many pixels of the area are far darker than peach
# (text and icons).
dark_in() {
    convert "$E2E_TMP/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 -format %c histogram:info:- |
        sed -E 's/^ *([0-9]+): \( *([0-9]+), *([0-9]+), *([0-9]+).*/\1 \2 \3 \4/' |
        awk '$2 + $3 + $4 < 300 { n += $1 } END { print n + 0 }'
}

start_display
xdotool mousemove 0 0

demo="$E2E_TMP/demo"
make_install_folder "$demo"
"$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$demo" 2>/dev/null
projects=$(find "$demo/jclic" -maxdepth 1 -name '*.zip' | wc -l)
[ "$projects" -ge 2 ] || fail "the demo folder holds $projects projects"
run_launcher "$demo" demo
[ -z "${E2E_SAVE_SCREENSHOT:-}" ] || cp "$E2E_TMP/demo.png" "$E2E_SAVE_SCREENSHOT"

# One row a project: each 18-pixel row below the list's 2-pixel frame holds an icon and a
# name, and the list below the last row is empty.
list_top=67
for ((row = 0; row < projects; row++)); do
    [ "$(dark_in demo 3 $((list_top + row * 18)) 300 18)" -gt 20 ] || fail "row $((row + 1)) is empty"
done
rest=$((list_top + projects * 18))
[ "$(dark_in demo 3 "$rest" 573 $((398 - rest)))" = 0 ] || fail "something shows below row $projects"

# The banner's text: the stored "50 PROYECTOS" shows only without a project folder; a
# count of 50 writes the same text, a count of 0 another.
missing="$E2E_TMP/missing"
make_install_folder "$missing"
rmdir "$missing/jclic"
run_launcher "$missing" stored

fifty="$E2E_TMP/fifty"
make_install_folder "$fifty"
for ((i = 10; i < 60; i++)); do : >"$fifty/jclic/p$i.zip"; done
run_launcher "$fifty" fifty

empty="$E2E_TMP/empty"
make_install_folder "$empty"
run_launcher "$empty" empty

[ "$(banner fifty)" = "$(banner stored)" ] || fail "50 projects do not read like the stored banner"
[ "$(banner empty)" != "$(banner stored)" ] || fail "no project reads like the stored banner"
[ "$(banner demo)" != "$(banner stored)" ] || fail "the demo's $projects projects read like the stored banner"
[ "$(banner demo)" != "$(banner empty)" ] || fail "the demo's $projects projects read like none"
[ "$(dark_in empty 3 67 573 331)" = 0 ] || fail "the empty folder shows rows"
echo "ok"
