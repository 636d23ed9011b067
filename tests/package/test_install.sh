#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package installed with apt on this machine: purged untouched, it leaves nothing
# behind; installed again, a teacher in its group adds a project without being root, the
# launcher started as /usr/bin/quintavo lists it and starts JClic on it, and purging then
# keeps only that project, saying so. Needs root and a machine without the package.
source "$(dirname "$0")/lib.sh"

system_package_test

teacher="qvteacher$$"
install_cleanup() {
    dpkg-query -W -f='${Status}' quintavo 2>/dev/null | grep -q 'ok installed' && apt_get purge quintavo >/dev/null 2>&1
    wait_until 20 sh -c "! pgrep -u $teacher" 2>/dev/null || true
    userdel "$teacher" 2>/dev/null || true
    rm -rf /var/lib/quintavo
    groupdel quintavo 2>/dev/null || true
}
# The launcher, still running after a failure, would keep the user from being removed.
trap 'e2e_cleanup; install_cleanup' EXIT

install_package() {
    apt_get install --no-install-recommends "$QUINTAVO_DEB" >"$E2E_TMP/apt.log" 2>&1 ||
        fail "apt-get install: $(tail -n 20 "$E2E_TMP/apt.log")"
}
# The package's own files and links (its folders may be shared with other packages).
package_files() {
    dpkg-deb -c "$QUINTAVO_DEB" | awk '$1 !~ /^d/ { print substr($6, 2) }'
}
expect_package_gone() {
    local path
    for path in $(package_files); do
        [ ! -e "$path" ] && [ ! -L "$path" ] || fail "purging left $path"
    done
    [ ! -e /usr/lib/quintavo ] || fail "purging left /usr/lib/quintavo"
}

# Installed and purged with no project added: nothing of it stays.
install_package
[ "$(stat -c '%U:%G %a' "$PACKAGE_PROJECTS")" = "root:quintavo 3775" ] ||
    fail "the projects folder is $(stat -c '%U:%G %a' "$PACKAGE_PROJECTS")"
[ "$(getent group quintavo | cut -d: -f3)" -lt 1000 ] || fail "quintavo is not a system group"
[ "$(man -w quintavo)" = /usr/share/man/man1/quintavo.1.gz ] || fail "man finds $(man -w quintavo)"
[ "$(man -L es -w quintavo)" = /usr/share/man/es/man1/quintavo.1.gz ] || fail "man -L es finds $(man -L es -w quintavo)"
man quintavo 2>/dev/null | grep -q 'JClic project launcher' || fail "man quintavo shows no page"
apt_get purge quintavo >"$E2E_TMP/purge.log" 2>&1 || fail "apt-get purge: $(cat "$E2E_TMP/purge.log")"
expect_package_gone
[ ! -e /var/lib/quintavo ] || fail "purging left /var/lib/quintavo: $(ls -R /var/lib/quintavo)"
! getent group quintavo >/dev/null || fail "purging left the group quintavo"

# Installed again; a teacher who is a member of the group adds a project.
install_package
useradd --no-create-home --home-dir "$E2E_TMP/home" --shell /usr/sbin/nologin --groups quintavo "$teacher"
as_teacher() {
    setpriv --reuid="$teacher" --regid="$teacher" --init-groups -- "$@"
}
project="Música.jclic.zip"
as_teacher touch "$PACKAGE_PROJECTS/$project" || fail "a member of the group cannot add a project"
[ "$(stat -c '%U:%G' "$PACKAGE_PROJECTS/$project")" = "$teacher:quintavo" ] ||
    fail "the project belongs to $(stat -c '%U:%G' "$PACKAGE_PROJECTS/$project")"
! setpriv --reuid=nobody --regid=nogroup --clear-groups -- touch "$PACKAGE_PROJECTS/other.jclic.zip" 2>/dev/null ||
    fail "a user outside the group could add a project"

# The teacher starts the installed launcher by its command. The list names its projects
# by the folder it entered, the link resolved.
chmod 755 "$E2E_TMP"
mkdir -p "$E2E_TMP/home"
chown "$teacher" "$E2E_TMP/home"
start_display
use_stand_in_java
chmod 666 "$E2E_STARTS"
launch_in "$E2E_TMP" setpriv --reuid="$teacher" --regid="$teacher" --init-groups -- \
    env HOME="$E2E_TMP/home" /usr/bin/quintavo
window=$(main_window) || fail "the installed launcher showed no window"
click_at "$window" 100 75
mapfile -d '' arguments < <(jclic_arguments "$PACKAGE_INSTALL" "$PACKAGE_PROJECTS/$project")
expect_next_start "$E2E_TMP/bin/java" "$PACKAGE_PROJECTS" "${arguments[@]}"
close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"

# Purged: the package's files go, the teacher's project stays, and the purge says so.
apt_get purge quintavo >"$E2E_TMP/purge.log" 2>&1 || fail "apt-get purge: $(cat "$E2E_TMP/purge.log")"
grep -q 'the projects in /var/lib/quintavo/jclic and the group quintavo are kept' "$E2E_TMP/purge.log" ||
    fail "the purge did not say the projects are kept: $(cat "$E2E_TMP/purge.log")"
expect_package_gone
[ "$(cd /var/lib/quintavo && find . -mindepth 1)" = "./jclic
./jclic/$project" ] || fail "after purging, /var/lib/quintavo holds: $(cd /var/lib/quintavo && find .)"
echo ok
