#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# sign.sh FILE: signs the Windows program or package FILE in place with osslsigncode,
# with the certificate QUINTAVO_SIGN_CERT and its key QUINTAVO_SIGN_KEY (PEM files), and
# a time stamp from QUINTAVO_SIGN_TIMESTAMP (an RFC 3161 server's address) when that is
# set; QUINTAVO_ABOUT_URL is the address the signature names. scripts/package-windows and
# makensis (!finalize) run it.
set -euo pipefail
: "${QUINTAVO_SIGN_CERT:?the signing certificate (PEM)}"
: "${QUINTAVO_SIGN_KEY:?the signing key (PEM)}"
file=$1
stamp=()
[ -z "${QUINTAVO_SIGN_TIMESTAMP:-}" ] || stamp=(-ts "$QUINTAVO_SIGN_TIMESTAMP")
osslsigncode sign -certs "$QUINTAVO_SIGN_CERT" -key "$QUINTAVO_SIGN_KEY" -h sha256 \
    -n Quintavo -i "${QUINTAVO_ABOUT_URL:?the web address to name}" "${stamp[@]}" \
    -in "$file" -out "$file.signed" >/dev/null
mv "$file.signed" "$file"
