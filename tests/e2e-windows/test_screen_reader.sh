#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader, a Windows program of its own, reads the running launcher through
# AccessibleObjectFromWindow: each control's role and name, the list's rows by their
# projects, the banner by the count it shows; the exit panel's default action ends the
# launcher with exit code 0.
source "$(dirname "$0")/lib.sh"
: "${E2E_SCREENREADER:?the screen reader program}"

start_windows_desktop
make_install_folder "$E2E_INSTALL"
: >"$E2E_INSTALL/jclic/b.zip"
: >"$E2E_INSTALL/jclic/Música.jclic.zip"
start_launcher "$E2E_INSTALL"
main_window >/dev/null || fail "no window"

wine "$E2E_SCREENREADER" >"$E2E_TMP/read.txt" 2>"$E2E_TMP/reader.log" ||
    fail "the screen reader failed: $(cat "$E2E_TMP/read.txt" "$E2E_TMP/reader.log")"
read=$(tr -d '\r' <"$E2E_TMP/read.txt")
# Roles by number: 16 pane, 33 list, 41 static text, 43 push button, 46 combo box.
for expected in \
    '33 <Proyectos> <b.zip> <Música.jclic.zip>' \
    '41 <2 PROYECTOS>' \
    '43 <SALIR>' \
    '43 <INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN>' \
    '43 <INSTALAR>' \
    '46 <Instalador>' \
    '16 <>'; do
    grep -qxF "$expected" <<<"$read" || fail "the screen reader did not read \"$expected\"; it read: $read"
done
wait_exit "$LAUNCHER_PID" 20 || fail "pressing SALIR did not end the launcher"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after pressing SALIR"
echo "ok"
