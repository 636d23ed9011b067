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
