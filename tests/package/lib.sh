# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the package tests: the end-to-end helpers, and the package that scripts/package
# left in QUINTAVO_DEB_DIR. Sourced by each test.
source "$QUINTAVO_SOURCE/tests/e2e/lib.sh"
: "${QUINTAVO_DEB_DIR:?the folder scripts/package wrote the package to}"

# What a test exits with when it cannot run here; CTest reports it as skipped.
PACKAGE_SKIP=77

QUINTAVO_DEB=$(ls "$QUINTAVO_DEB_DIR"/quintavo_*.deb 2>/dev/null | head -n 1)
[ -n "$QUINTAVO_DEB" ] || fail "no package in $QUINTAVO_DEB_DIR"

# The install folder, the command and the projects folder of the installed package.
PACKAGE_INSTALL=/usr/lib/quintavo
PACKAGE_PROJECTS=/var/lib/quintavo/jclic

# system_package_test: what a test that installs the package on this machine needs, or it
# is skipped: root, and a machine without the package, its projects folder or its group,
# which the test would purge. Takes the lock that keeps such tests one at a time on the
# machine, whatever build folder they run from.
system_package_test() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "skipped: installing a package needs root"
        exit $PACKAGE_SKIP
    fi
    exec 9>/var/lock/quintavo-package-test.lock
    flock -w 600 9 || fail "another install test kept the lock for 10 minutes"
    if dpkg-query -W -f='${Status}' quintavo 2>/dev/null | grep -q 'ok installed' ||
        [ -e /var/lib/quintavo ] || getent group quintavo >/dev/null; then
        echo "skipped: this machine already has quintavo, its projects folder or its group, which this test would purge"
        exit $PACKAGE_SKIP
    fi
}

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"
}
