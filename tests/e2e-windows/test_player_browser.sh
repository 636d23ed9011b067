#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no java.exe anywhere, a choice opens the project in JClic's HTML5 player: the shell's
# "open" of the page's address starts the handler Windows has for http (here a recording
# stand-in registered in this test's prefix, where Wine's browser is otherwise), once; the
# launcher's server answers on the host's 127.0.0.1, which Wine shares; headless Chromium
# shows the project there and follows the next choice in the same page, and no second
# opening comes.
source "$(dirname "$0")/lib.sh"
require_command chromium chromium

start_windows_desktop
open_first_demo_through_the_shell
url=$PAGE_URL

# The next choice is made in the launcher's window, as a pupil coming back from the
# browser makes it: the page's opener may have taken the focus.
python3 "$QUINTAVO_SOURCE/tests/e2e/playerpage.py" "$url" \
    "Animales de la granja" "La vaca, el cerdo, la gallina y el caballo viven en la granja." \
    "xdotool windowfocus --sync $WINDOW key Down" "Colores" "Rojo, amarillo, azul y verde" \
    "${E2E_SCREENSHOT:-$E2E_TMP/page.png}" || fail "the page did not follow the choices"
# An opening the second choice made would have started the handler before the page saw
# that choice; every handler started has ended, its record complete.
openers_gone() {
    ! pgrep -u "$(id -u)" -f 'opener.browser\.exe' >/dev/null
}
wait_until 20 openers_gone || fail "the http handler did not end"
[ "$(start_count)" = 1 ] || fail "a choice with the page open opened it again: $(cat "$E2E_STARTS")"
echo "ok"
