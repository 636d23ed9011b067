#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Debian's and freedesktop's own tools say of the package: lintian with no error and
# no warning, the AppStream metadata and its link to the desktop entry valid in strict mode, the desktop entry valid, and
# both manual pages rendered without a complaint.
source "$(dirname "$0")/lib.sh"

# Tags that stay, each for its reason:
#   executable-in-usr-lib (experimental): the program lives in its install folder,
#     /usr/lib/quintavo, beside the files it finds there; /usr/bin/quintavo links to it.
#   hardening-no-fortify-functions (info): built with _FORTIFY_SOURCE, but every buffer
#     the program hands to the C library is sized at run time, so no call has a
#     checked form to use.
#   package-contains-documentation-outside-usr-share-doc (info): JClic's HTML5 player keeps
#     its licence notices (EUPL-1.2.txt, LICENCIAS.txt) beside its script, the same folder
#     every install and download has.
kept='executable-in-usr-lib|hardening-no-fortify-functions|package-contains-documentation-outside-usr-share-doc'
lintian --fail-on none --display-level '>=pedantic' --display-experimental --tag-display-limit 0 \
    "$QUINTAVO_DEB" >"$E2E_TMP/lintian" 2>"$E2E_TMP/lintian.err" || fail "lintian did not run: $(cat "$E2E_TMP/lintian.err")"
echo "lintian:"
cat "$E2E_TMP/lintian"
unexpected=$(grep -E '^[EWIPX]: ' "$E2E_TMP/lintian" | grep -Ev "^[IPX]: quintavo: ($kept) " || true)
[ -z "$unexpected" ] || fail "lintian tags beyond the ones kept:
$unexpected"

root="$E2E_TMP/root"
dpkg-deb -x "$QUINTAVO_DEB" "$root"
# The tree as installed, so the entry's launchable must name the desktop entry shipped.
appstreamcli validate-tree --strict --no-net "$root" || fail "the AppStream metadata is not valid"
desktop-file-validate "$root/usr/share/applications/quintavo.desktop" || fail "the desktop entry is not valid"
for page in man/man1 man/es/man1; do
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/$page/quintavo.1.gz" 2>"$E2E_TMP/man.err") ||
        fail "man could not render $page/quintavo.1"
    [ ! -s "$E2E_TMP/man.err" ] || fail "man warns on $page/quintavo.1: $(cat "$E2E_TMP/man.err")"
    grep -q '/var/lib/quintavo/jclic' <<<"$text" || fail "$page/quintavo.1 does not tell where projects go"
done
echo ok
