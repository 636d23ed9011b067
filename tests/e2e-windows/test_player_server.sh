#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's browser player server over the wire, under Wine on the host's
# 127.0.0.1, checked as the Linux one is (tests/e2e/playerserver.py): HEAD, a whole
# project, refused requests, 16 stalled connections that fill it and are dropped within its
# patience, and the choice made meanwhile.
source "$(dirname "$0")/lib.sh"

start_windows_desktop
open_first_demo_through_the_shell
# The next choice is made in the launcher's window, as a pupil coming back from the
# browser makes it: the page's opener may have taken the focus.
python3 "$QUINTAVO_SOURCE/tests/e2e/playerserver.py" "$PAGE_URL" "$E2E_INSTALL/jclic/Animales de la granja.jclic.zip" \
    "xdotool windowfocus --sync $WINDOW key Down" ||
    fail "the server did not answer as it should"
echo "ok"
