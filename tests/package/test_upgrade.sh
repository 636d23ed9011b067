#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package upgraded over an earlier version: the teachers' projects stay, and so do the
# owner, group and mode an administrator gave the projects folder after the first install;
# the group quintavo stays. The earlier version is this package labelled 0.9.0, so the
# upgrade runs every step of the package's scripts that an upgrade runs. Needs root and a
# machine without the package.
source "$(dirname "$0")/lib.sh"

system_package_test

teacher="qvteacher$$"
staff="qvstaff$$"
upgrade_cleanup() {
    dpkg-query -W -f='${Status}' quintavo 2>/dev/null | grep -q 'ok installed' && apt_get purge quintavo >/dev/null 2>&1
    userdel "$teacher" 2>/dev/null || true
    groupdel "$staff" 2>/dev/null || true
    rm -rf /var/lib/quintavo
    groupdel quintavo 2>/dev/null || true
}
trap 'e2e_cleanup; upgrade_cleanup' EXIT

# install_deb DEB: installs the package file DEB with apt.
install_deb() {
    apt_get install --no-install-recommends "$1" >"$E2E_TMP/apt.log" 2>&1 ||
        fail "apt-get install $1: $(tail -n 20 "$E2E_TMP/apt.log")"
}

version=$(dpkg-deb -f "$QUINTAVO_DEB" Version)
dpkg-deb -R "$QUINTAVO_DEB" "$E2E_TMP/earlier"
sed -i 's/^Version: .*/Version: 0.9.0/' "$E2E_TMP/earlier/DEBIAN/control"
dpkg-deb -b "$E2E_TMP/earlier" "$E2E_TMP/quintavo_0.9.0.deb" >/dev/null
install_deb "$E2E_TMP/quintavo_0.9.0.deb"

# A teacher adds a project; the administrator then gives the folder to a group of their
# own, closed to others.
useradd --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin --groups quintavo "$teacher"
groupadd "$staff"
setpriv --reuid="$teacher" --regid="$teacher" --init-groups -- touch "$PACKAGE_PROJECTS/Música.jclic.zip" ||
    fail "a member of the group cannot add a project"
echo "proyecto" >>"$PACKAGE_PROJECTS/Música.jclic.zip"
chgrp "$staff" "$PACKAGE_PROJECTS"
chmod 2770 "$PACKAGE_PROJECTS"
before=$(cd "$PACKAGE_PROJECTS" && find . -printf '%p %u:%g %m %s\n' | sort)

install_deb "$QUINTAVO_DEB"
[ "$(dpkg-query -W -f='${Version}' quintavo)" = "$version" ] ||
    fail "installed: version $(dpkg-query -W -f='${Version}' quintavo), not $version"
after=$(cd "$PACKAGE_PROJECTS" && find . -printf '%p %u:%g %m %s\n' | sort)
[ "$after" = "$before" ] || fail "the upgrade changed the projects folder: before
$before
after
$after"
[ "$(stat -c '%U:%G %a' "$PACKAGE_PROJECTS")" = "root:$staff 2770" ] || fail "the folder is $(stat -c '%U:%G %a' "$PACKAGE_PROJECTS")"
getent group quintavo | grep -q "$teacher" || fail "the group quintavo lost its member: $(getent group quintavo)"
echo ok
