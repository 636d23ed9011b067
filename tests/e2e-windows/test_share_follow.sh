#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher run from a network drive (N:, a slow share: a FUSE passthrough that Wine's
# drive table names a network drive) gets no change notices there: it reads its projects
# folder at an interval while the window shows (2 s here, QUINTAVO_SHARE_INTERVAL_MS), so
# a project another machine puts on the share is read within 15 s, with the count. With
# the share's server stopped over five intervals, at most two of its threads wait on it.
source "$(dirname "$0")/lib.sh"
: "${E2E_SCREENREADER:?the screen reader program}"

source "$QUINTAVO_SOURCE/tests/fixtures/slowshare.sh"
why=$(slowshare_unusable "$E2E_TMP")
[ -z "$why" ] || skip "$why"
start_windows_desktop
server="$E2E_TMP/server"
make_install_folder "$server"
for n in 1 2; do : >"$server/jclic/Proyecto $n.jclic.zip"; done
slowshare_mount "$server" "$E2E_TMP/share" --listing 1 || fail "the slow share did not mount: $(cat "$E2E_TMP/share.log")"
ln -s "$E2E_TMP/share" "$WINEPREFIX/dosdevices/n:"
wine reg add 'HKLM\Software\Wine\Drives' /v n: /d network /f >/dev/null 2>&1 || fail "drive N: could not be made a network drive"
# The drive table is read as Wine starts.
wineserver -k
wineserver -w

export QUINTAVO_SHARE_INTERVAL_MS=2000
launch_in "$E2E_TMP" wine 'N:\quintavo.exe'
window=$(main_window) || fail "no window"
wait_until 20 screen_reader_reads "1 2" 2 || fail "the screen reader does not read the two projects"

start=$(now_ms)
: >"$server/jclic/Proyecto 3.jclic.zip"
wait_until 15 screen_reader_reads "1 2 3" 3 || fail "15 s after a project was put on the share, the list or the banner does not show it"
echo "the project put on the share was read after $(($(now_ms) - start)) ms"

slowshare_stop
wait_until 10 slowshare_holds "$LAUNCHER_PID" || fail "no read reached the share within 10 s"
most=0
deadline=$(($(now_ms) + 10000))
while [ "$(now_ms)" -lt "$deadline" ]; do
    count=$(slowshare_waiting "$LAUNCHER_PID")
    [ "$count" -le "$most" ] || most=$count
    sleep 0.5
done
echo "with the server stopped for 10 s, at most $most threads waited on the share"
[ "$most" -le 2 ] || fail "$most threads waited on the share at once (at most 2)"
slowshare_resume

close_through_window_manager "$window"
wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end on a close request"
echo "ok"
