#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package holds the install folder under /opt/quintavo with the desktop entry and
# icons, and its launcher starts from its folder and lists the projects put there.
source "$(dirname "$0")/lib.sh"
: "${QUINTAVO_BUILD_DIR:?the build folder}"

cpack -G DEB --config "$QUINTAVO_BUILD_DIR/CPackConfig.cmake" -B "$E2E_TMP/package" >"$E2E_TMP/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$E2E_TMP/cpack.log")"
deb=$(ls "$E2E_TMP"/package/quintavo_*.deb) || fail "no package made"

dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no Qt dependency: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation2' || fail "no font dependency"
dpkg-deb -f "$deb" Depends | grep -q 'libicu72' || fail "no ICU dependency"
dpkg-deb -f "$deb" Recommends | grep -q 'jclic' || fail "jclic not recommended"

root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root"
for path in opt/quintavo/quintavo opt/quintavo/Hwarrow.cur opt/quintavo/jclic \
    usr/share/applications/quintavo.desktop usr/share/icons/hicolor/48x48/apps/quintavo.png \
    usr/share/icons/hicolor/scalable/apps/quintavo.svg; do
    [ -e "$root/$path" ] || fail "missing from the package: $path"
done
[ -L "$root/opt/quintavo/jar/jclic.jar" ] || fail "jar/jclic.jar is not a link"
grep -qx 'Exec=/opt/quintavo/quintavo' "$root/usr/share/applications/quintavo.desktop" || fail "desktop entry's Exec"
grep -qx 'Name=Quintavo 1.0' "$root/usr/share/applications/quintavo.desktop" || fail "desktop entry's Name"

# The unpacked launcher, run from its folder with one project beside it.
touch "$root/opt/quintavo/jclic/uno.jclic.zip"
start_display
use_stand_in_java
start_launcher "$root/opt/quintavo"
window=$(main_window) || fail "the packaged launcher showed no window"
click_at "$window" 100 75
wait_until 10 grep -q "^<$root/opt/quintavo/jclic/uno.jclic.zip>$" "$E2E_STARTS" || fail "no start: $(cat "$E2E_STARTS")"
close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo ok
