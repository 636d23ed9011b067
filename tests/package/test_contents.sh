#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's files, links and fields, and the launcher unpacked from it: started from
# its folder, it lists the project put there and starts JClic on it.
source "$(dirname "$0")/lib.sh"

root="$E2E_TMP/root"
dpkg-deb -x "$QUINTAVO_DEB" "$root"
for path in usr/lib/quintavo/quintavo usr/lib/quintavo/Hwarrow.cur \
    usr/share/applications/quintavo.desktop usr/share/icons/hicolor/48x48/apps/quintavo.png \
    usr/share/icons/hicolor/scalable/apps/quintavo.svg usr/share/metainfo/es.quintavo.quintavo.metainfo.xml \
    usr/share/man/man1/quintavo.1.gz usr/share/man/es/man1/quintavo.1.gz \
    usr/share/doc/quintavo/copyright usr/share/doc/quintavo/changelog.gz usr/share/doc/quintavo/README.Debian; do
    [ -f "$root/$path" ] || fail "missing from the package: $path"
done
[ -z "$(cd "$root" && find . -path ./usr -prune -o -print | grep -vx '\.')" ] ||
    fail "the package installs outside /usr: $(cd "$root" && find . -path ./usr -prune -o -print)"
# link TARGET_AFTER_RESOLVING PATH: PATH is a symbolic link that leads to the target.
link() {
    [ -L "$root/$2" ] || fail "$2 is not a link"
    local target
    target=$(readlink "$root/$2")
    [[ $target = /* ]] || target=$(realpath -m "/$(dirname "$2")/$target")
    [ "$target" = "$1" ] || fail "$2 leads to $target, not $1"
}
link /usr/lib/quintavo/quintavo usr/bin/quintavo
link /usr/share/java/jclic.jar usr/lib/quintavo/jar/jclic.jar
link /var/lib/quintavo/jclic usr/lib/quintavo/jclic
link /usr/share/quintavo/player usr/lib/quintavo/player
(cd "$root/usr/share/quintavo/player" && sha256sum --quiet --strict --check --ignore-missing SHA256SUMS) ||
    fail "the package's HTML5 player is not jclic.js as kept in the sources"
[ -f "$root/usr/share/quintavo/player/LICENCIAS.txt" ] || fail "the HTML5 player's licences are missing"
grep -qx 'Exec=quintavo' "$root/usr/share/applications/quintavo.desktop" || fail "desktop entry's Exec"
grep -qx 'Name=Quintavo 1.0' "$root/usr/share/applications/quintavo.desktop" || fail "desktop entry's Name"

# Dependencies: the libraries as dpkg-shlibdeps found them, JClic itself (a package
# without it lists projects that never open), and the font the window asks for.
depends=$(dpkg-deb -f "$QUINTAVO_DEB" Depends)
for package in jclic fonts-liberation2 adduser libgcc-s1 libqt6widgets6 libicu72 libstdc++6; do
    tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -Fqx "$package" ||
        fail "does not depend on $package: $depends"
done
[ -z "$(dpkg-deb -f "$QUINTAVO_DEB" Recommends)" ] || fail "recommends $(dpkg-deb -f "$QUINTAVO_DEB" Recommends)"
# dpkg counts each file's size in whole KiB: the total lies between the bytes and the
# bytes plus one KiB a file.
size=$(dpkg-deb -f "$QUINTAVO_DEB" Installed-Size)
bytes=$(find "$root" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
files=$(find "$root" -mindepth 1 | wc -l)
[ "$size" -ge $((bytes / 1024)) ] && [ "$size" -le $((bytes / 1024 + files)) ] ||
    fail "Installed-Size $size KiB for $bytes bytes in $files entries"

# The unpacked launcher, run from its folder with one project in a folder of its own in
# place of the link to the system's projects folder.
install="$root/usr/lib/quintavo"
rm "$install/jclic"
mkdir "$install/jclic"
# JClic's archive in place of the link to the system's, which leads outside the unpacked
# tree: without it the launcher would open the project in the HTML5 player.
rm "$install/jar/jclic.jar"
: >"$install/jar/jclic.jar"
touch "$install/jclic/uno.jclic.zip"
start_display
use_stand_in_java
start_launcher "$install"
window=$(main_window) || fail "the packaged launcher showed no window"
click_at "$window" 100 75
expect_java_start "$install" uno.jclic.zip
close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo ok
