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
install=$E2E_INSTALL
make_install_folder "$install"
"$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$install" 2>/dev/null
record_starts
mkdir -p "$E2E_TMP/opener"
cp "$E2E_STANDIN" "$E2E_TMP/opener/browser.exe"
opener=$(win_path "$E2E_TMP/opener/browser.exe")
wine reg add 'HKCR\http\shell\open\command' /ve /d "\"$opener\" \"%1\"" /f >/dev/null ||
    fail "the http handler could not be registered"
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

press Down
wait_starts 1 20 || fail "the shell opened nothing"
line=$(sed -n 's/^cmdline //p' "$E2E_STARTS")
[[ $line =~ ^\"[^\"]*browser\.exe\"\ \"(http://127\.0\.0\.1:[0-9]+/[0-9a-f]{32}/)\"$ ]] ||
    fail "the http handler got: $line"
url=${BASH_REMATCH[1]}

python3 "$QUINTAVO_SOURCE/tests/e2e/playerpage.py" "$url" \
    "Animales de la granja" "La vaca, el cerdo, la gallina y el caballo viven en la granja." \
    "xdotool key Down" "Colores" "Rojo, amarillo, azul y verde" \
    "${E2E_SCREENSHOT:-$E2E_TMP/page.png}" || fail "the page did not follow the choices"
# An opening the second choice made would have started the handler before the page saw
# that choice; every handler started has ended, its record complete.
openers_gone() {
    ! pgrep -u "$(id -u)" -f 'opener.browser\.exe' >/dev/null
}
wait_until 20 openers_gone || fail "the http handler did not end"
[ "$(start_count)" = 1 ] || fail "a choice with the page open opened it again: $(cat "$E2E_STARTS")"
echo "ok"
