#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The setup's finish page, taken with Enter as it comes: after an install for the user
# alone it starts the installed launcher (its box is ticked); after an install for every
# user it starts nothing, since the launcher would inherit the installer's administrator
# rights, and every project and installer started from it would run with them.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installs.sh"
: "${QUINTAVO_SETUP:?the setup}"
require_downloads "$QUINTAVO_SETUP"

start_windows_desktop
stand_in_icacls
stand_in_netsh

# setup_window_shown: the setup's window shows.
setup_window_shown() {
    xdotool search --onlyvisible --name '^Instalación de Quintavo' >/dev/null
}

# run_setup_through_pages SCOPE: the setup with its pages, for SCOPE (ALLUSERS or
# CURRENTUSER); Enter on each page until it has ended.
run_setup_through_pages() {
    launch_in "$E2E_TMP" wine "$QUINTAVO_SETUP" "/$1"
    local setup=$LAUNCHER_PID
    wait_until 60 setup_window_shown || fail "$1: the setup showed no window"
    # Enter on the folder page installs; on the finish page it ends the setup. While the
    # files go in, the page takes no Enter, so it is pressed until the setup has ended.
    until wait_exit "$setup" 2; do
        xdotool search --onlyvisible --name '^Instalación de Quintavo' windowactivate --sync key Return 2>/dev/null || true
    done
    [ "$EXIT_CODE" = 0 ] || fail "$1: the setup ended with code $EXIT_CODE"
}

run_setup_through_pages CURRENTUSER
window=$(find_window "$QUINTAVO_WINDOW_TITLE" 30) || fail "the finish page of a user's install started no launcher"
close_through_window_manager "$window"
wait_until 20 sh -c "! xdotool search --onlyvisible --name '$QUINTAVO_WINDOW_TITLE'" || fail "the launcher did not close"

run_setup_through_pages ALLUSERS
[ -f "$(unix_path 'C:\Program Files\Quintavo\quintavo.exe')" ] || fail "nothing was installed for every user"
! find_window "$QUINTAVO_WINDOW_TITLE" 10 >/dev/null ||
    fail "the finish page of an install for every user started the launcher, with the installer's rights"
echo "ok"
