#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A click on the exit panel and a window manager's close request each end the launcher
# at once with exit code 0, while the programs it started run on in sessions of their own,
# holding no descriptor but 0, 1 and 2. While it runs the launcher collects every program
# that ends, leaving no zombie, and keeps no descriptor for it.
source "$(dirname "$0")/lib.sh"

require_command openbox openbox
require_command wmctrl wmctrl

start_display
xdotool mousemove 0 0
install="$E2E_TMP/install"
make_install_folder "$install"
: >"$install/jclic/p.zip"
: >"$install/jclic/q.zip"
use_stand_in_java
# The stand-ins outlive the launcher, however slow the machine, until the clean-up ends
# each by its process group.
export E2E_CHILD_SECONDS=600

# children: the launcher's child processes, ended ones included.
children() {
    ps --ppid "$LAUNCHER_PID" -o pid= | tr -d ' '
}

# only_child PID: PID is the launcher's one child, and no zombie is left.
only_child() {
    [ "$(children)" = "$1" ] && [ "$(zombies_of "$LAUNCHER_PID")" = 0 ]
}

# start_long_child: a click on the first project, at ROW_X, ROW_Y, starts java; sets CHILD
# to its process, which leads a session of its own.
start_long_child() {
    local before
    before=$(start_count)
    click_at "$window" "$ROW_X" "$ROW_Y"
    wait_starts $((before + 1)) || fail "java did not start"
    CHILD=$(children)
    [ "$(wc -w <<<"$CHILD")" = 1 ] || fail "expected one child, found: $CHILD"
    [ "$(ps -o sid= -p "$CHILD" | tr -d ' ')" = "$CHILD" ] || fail "java runs in the launcher's session"
    # The stand-in's sleep got its descriptors from the launcher through java.
    local sleeper
    wait_until 10 sh -c "ps -s $CHILD -o comm= | grep -qx sleep" || fail "the stand-in does not sleep"
    sleeper=$(ps -s "$CHILD" -o pid=,comm= | awk '$2 == "sleep" { print $1 }')
    [ "$(ls "/proc/$sleeper/fd" | sort -n | tr '\n' ' ')" = "0 1 2 " ] ||
        fail "the started program holds descriptors $(ls "/proc/$sleeper/fd" | tr '\n' ' ')"
}

# By the exit panel, after 20 programs that ended while the launcher ran. With no window
# manager the window keeps its designed size.
start_launcher "$install"
window=$(main_window) || fail "no window"
read -r ROW_X ROW_Y < <(row_point 1)
start_long_child
first=$CHILD
held=$(descriptor_count "$LAUNCHER_PID")
# Moves of the selection, as quick clicks on one row would run into double clicks.
focus_window "$window"
for ((i = 0; i < 10; i++)); do press Down Up; done
wait_starts 21 || fail "not every click started java"
[ "$(children | wc -l)" = 21 ] || fail "java did not start 20 times: $(children | wc -l) children"
for child in $(children); do
    [ "$child" = "$first" ] && continue
    kill -- "-$child"
done
wait_until 10 only_child "$first" || fail "ended programs were not collected: $(ps --ppid "$LAUNCHER_PID" -o pid=,stat=)"
[ "$(descriptor_count "$LAUNCHER_PID")" = "$held" ] ||
    fail "the launcher held $held descriptors, and $(descriptor_count "$LAUNCHER_PID") after 20 programs ended"

click_at "$window" $(control_point exitPanel)
wait_exit "$LAUNCHER_PID" 10 || fail "the exit panel did not end the launcher"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the exit panel"
kill -0 "$first" 2>/dev/null || fail "java ended with the launcher"

# By the window manager's close request, as from the title bar's close button. The
# window opens maximised then: the first row lies below the scaled bars.
run_window_manager
start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 10 is_maximised "$window" || fail "the window is not maximised"
# shows_maximised: the contents are scaled to the window's size; sets width and height.
shows_maximised() {
    read -r width height < <(window_size "$window")
    [ "$width" -gt 579 ] && snapshot "$window" maximised && expect_layout maximised "$width" "$height"
}
wait_until 10 shows_maximised || fail "the contents were not scaled to the maximised window"
read -r _ _ list_top _ _ < <(layout "$width" "$height" | grep '^projectList ')
ROW_Y=$((list_top + 2 + 5))
start_long_child
wmctrl -i -c "$window"
wait_exit "$LAUNCHER_PID" 10 || fail "the close request did not end the launcher"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the close request"
kill -0 "$CHILD" 2>/dev/null || fail "java ended with the launcher"
kill -0 "$first" 2>/dev/null || fail "the first java ended"
echo "ok"
