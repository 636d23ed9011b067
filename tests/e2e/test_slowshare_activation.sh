#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil coming back to the launcher from another window finds the projects folder as it
# is then: on a share, whose 15-second interval has not come round, a project put there
# while another window was active is counted (and listed) within 5 s of the launcher's
# window becoming active again.
source "$(dirname "$0")/lib.sh"

require_command openbox openbox
require_command wmctrl wmctrl
require_command xmessage x11-utils
install="$E2E_TMP/install"
make_share_install_folder "$install" 3
start_display
run_window_manager
start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 30 is_maximised "$window" || fail "the window did not open maximised"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
at_designed_size() {
    [ "$(window_size "$window")" = "579 454" ]
}
wait_until 30 at_designed_size || fail "the window was not restored to its designed size within 30 s"

# banner NAME: the banner's face in a snapshot NAME of the window: it shows the count.
banner() {
    local x y w h
    snapshot "$window" "$1" || return 1
    read -r _ x y w h < <(layout 579 454 | grep '^banner ')
    convert "$E2E_TMP/$1.png" -crop "$((w - 4))x$((h - 4))+$((x + 2))+$((y + 2))" +repage -depth 8 txt:- | md5sum
}
counted_anew() {
    [ "$(banner back)" != "$three" ]
}
wait_until 30 shows_rows "$window" opened few || fail "the window shows no rows"
three=$(banner opened)

xmessage -name otra -title otra "otra ventana" &
E2E_PIDS+=($!)
other=$(find_window '^otra$' 20) || fail "no other window"
xdotool windowactivate "$other"
other_active() {
    [ "$(xdotool getactivewindow)" = "$other" ]
}
wait_until 10 other_active || fail "the other window did not become active"
: >"$SHARE_SOURCE/Proyecto 004.jclic.zip"
# With the other window active, the launcher has no reason to read the share yet.
[ "$(banner away)" = "$three" ] || fail "the banner changed before the window was active again"
start=$(now_ms)
xdotool windowactivate "$window"
wait_until 5 counted_anew || fail "5 s after its window was active again, the banner does not count the project put on the share"
echo "the project was counted $(($(now_ms) - start)) ms after the window was active again"

close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end on a close request"
echo "ok"
