#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With a certificate and its key, ./scripts/package-windows signs quintavo.exe (in the zip,
# the setup and the MSI), the uninstaller, the setup and the MSI: each signature verifies
# against the certificate authority that issued it, here a throw-away one. Without them
# it signs nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installs.sh"
: "${QUINTAVO_SETUP:?the unsigned setup}"
require_downloads "$QUINTAVO_SETUP"
require_command openssl openssl
require_command osslsigncode osslsigncode
require_command msiextract msitools

# verify MODE FILE: FILE carries a signature that the test authority vouches for.
verify() {
    osslsigncode verify -CAfile "$E2E_TMP/ca.pem" -in "$2" >"$E2E_TMP/verify.log" 2>&1 ||
        { cat "$E2E_TMP/verify.log" >&2; fail "$1: the signature does not verify"; }
    grep -q 'Signature verification: ok' "$E2E_TMP/verify.log" || fail "$1: no verified signature: $(cat "$E2E_TMP/verify.log")"
}

! osslsigncode verify -CAfile /dev/null -in "$QUINTAVO_SETUP" >/dev/null 2>&1 || fail "the unsigned build's setup carries a signature"

cd "$E2E_TMP"
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj "/CN=Quintavo test CA" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout key.pem -out request.pem -subj "/CN=Quintavo test" 2>/dev/null
printf 'extendedKeyUsage=codeSigning\nkeyUsage=critical,digitalSignature\n' >leaf.ext
openssl x509 -req -in request.pem -CA ca.pem -CAkey ca.key -CAcreateserial -out cert.pem -days 2 -extfile leaf.ext 2>/dev/null

# The programs this suite is running are packaged as built: a configure or build that
# made any of them again would rewrite them under the tests starting them.
build=$(dirname "$QUINTAVO_EXE")
stamp=$(stat -c %Y "$build/build.ninja" "$QUINTAVO_EXE")
QUINTAVO_PACKAGE_BUILT=$build QUINTAVO_SIGN_CERT=cert.pem QUINTAVO_SIGN_KEY=key.pem \
    "$QUINTAVO_SOURCE/scripts/package-windows" "$E2E_TMP/out" >package.log 2>&1 ||
    { cat package.log >&2; fail "package-windows failed"; }
grep -q "^Signing with $E2E_TMP/cert.pem$" package.log || fail "package-windows did not say it signs: $(cat package.log)"
[ "$(stat -c %Y "$build/build.ninja" "$QUINTAVO_EXE")" = "$stamp" ] && ! grep -qE '^(ninja: |\[[0-9]+/[0-9]+\] )' package.log ||
    fail "packaging the built folder configured or built it again: $(head -n 5 package.log)"

out=$E2E_TMP/out
unzip -q "$out"/Quintavo-*-win64.zip -d zip
verify "quintavo.exe in the zip" zip/Quintavo/quintavo.exe
verify "the setup" "$(echo "$out"/Quintavo-*-setup.exe)"
verify "the MSI" "$(echo "$out"/Quintavo-*-win64.msi)"
msiextract -C msi "$(echo "$out"/Quintavo-*-win64.msi)" >/dev/null
verify "quintavo.exe in the MSI" "$(find msi -name quintavo.exe)"

# What the setup installs, installed.
use_test_prefix
wine "$(echo "$out"/Quintavo-*-setup.exe)" /S /CURRENTUSER >>"$E2E_TMP/launcher.log" 2>&1 || fail "the signed setup ended with code $?"
installed=$(unix_path "C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Quintavo")
verify "quintavo.exe from the setup" "$installed/quintavo.exe"
verify "the uninstaller" "$installed/desinstalar.exe"
echo "ok"
