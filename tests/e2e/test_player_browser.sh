#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no java on PATH, a choice opens the project in JClic's HTML5 player in the browser:
# the desktop's URL opener (xdg-open, found on PATH as the real one is) is started once with
# the page's address, on 127.0.0.1; headless Chromium shows the project there; the next
# choice switches that same page, one player, and opens nothing; once the page is closed and
# has gone quiet, the next choice opens the browser again. The page reaches nothing but the
# launcher's server.
source "$(dirname "$0")/lib.sh"
require_command chromium chromium

start_display
open_first_demo_without_java "$E2E_TMP/demo folder"
url=$PAGE_URL
[ "$(sed -n 's/^program //p' "$E2E_STARTS")" = "$E2E_TMP/opener/xdg-open" ] || fail "started: $(cat "$E2E_STARTS")"

python3 "$QUINTAVO_SOURCE/tests/e2e/playerpage.py" "$url" \
    "Animales de la granja" "La vaca, el cerdo, la gallina y el caballo viven en la granja." \
    "xdotool key Down" "Colores" "Rojo, amarillo, azul y verde" \
    "${E2E_SCREENSHOT:-$E2E_TMP/page.png}" || fail "the page did not follow the choices"
[ "$(start_count)" = 1 ] || fail "a choice with the page open opened it again: $(cat "$E2E_STARTS")"

# The browser has gone: once the page has been quiet for a few seconds, a choice opens it
# again, on the same server. Choices until then open nothing.
choose_again() {
    press End Home
    starts_reached 2
}
wait_until 15 choose_again || fail "no URL opener started once the page had gone"
[ "$(opened_address 2)" = "$url" ] || fail "the second opening got: $(opened_address 2)"
echo "ok"
