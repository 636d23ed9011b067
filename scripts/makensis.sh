# SPDX-License-Identifier: GPL-3.0-or-later
# The makensis that builds the setup and its uninstaller: one of NSIS 3.12 or later, whose
# installers keep their temporary files out of reach of other users when SYSTEM runs them
# (older releases may put them in the low-integrity temp folder). Sourced by
# ./scripts/package-windows after common.sh.
#
# Taken, in this order: QUINTAVO_MAKENSIS (a makensis command); the makensis on PATH when
# it is recent enough; the one of Debian unstable's nsis, in a clean root that mmdebstrap
# makes once in QUINTAVO_NSIS_CACHE (by default ~/.cache/quintavo/nsis-sid) and that is kept
# for the next runs. An older one is refused unless QUINTAVO_ALLOW_OLD_NSIS=1.

NSIS_MINIMUM=3.12
NSIS_CACHE=${QUINTAVO_NSIS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quintavo/nsis-sid}

# makensis_version COMMAND...: the release COMMAND says it is, as 3.12 (from "v3.12-1").
makensis_version() {
    "$@" -VERSION 2>/dev/null | sed -E 's/^v//; s/[-+~].*//'
}

# nsis_recent_enough VERSION: VERSION is NSIS_MINIMUM or later.
nsis_recent_enough() {
    [ -n "$1" ] && [ "$(printf '%s\n%s\n' "$NSIS_MINIMUM" "$1" | sort -V | head -n 1)" = "$NSIS_MINIMUM" ]
}

# The makensis of the cached root, run with that root's own libraries and NSIS files, so
# that nothing of it is installed on this machine.
cached_makensis() {
    local libraries=$NSIS_CACHE/usr/lib/x86_64-linux-gnu
    MAKENSIS=(env "NSISDIR=$NSIS_CACHE/usr/share/nsis" "$libraries/ld-linux-x86-64.so.2"
        --library-path "$libraries" "$NSIS_CACHE/usr/bin/makensis")
}

# make_nsis_root: Debian unstable's nsis in a clean root made by mmdebstrap from the Debian
# archive this machine uses; built aside, then put in place whole.
make_nsis_root() {
    local archive work
    ensure_packages mmdebstrap
    archive=$(apt_source_addresses | grep -m 1 '/debian$' || true)
    archive=${archive:-http://deb.debian.org/debian}
    work=$(mktemp -d "$NSIS_CACHE.XXXXXX")
    echo "Making a Debian unstable root with nsis in $NSIS_CACHE (once)"
    # A mirror kept at a fixed date serves a Release file past its validity date; its
    # signature is still checked. Through sudo when not root, as the packages are.
    if ! as_root mmdebstrap --variant=apt --include=nsis --aptopt='Acquire::Check-Valid-Until "false"' \
        --dpkgopt=force-unsafe-io --skip=essential/unlink sid "$work/root" "deb $archive sid main" \
        >"$work.log" 2>&1; then
        tail -n 20 "$work.log"
        as_root rm -rf --one-file-system "$work"
        echo "Could not make the root with Debian unstable's nsis; the whole log is $work.log"
        return 1
    fi
    as_root rm -rf --one-file-system "$NSIS_CACHE"
    as_root mv "$work/root" "$NSIS_CACHE"
    rmdir "$work"
    rm -f "$work.log"
}

# choose_makensis: sets MAKENSIS (a command as an array) and says which one it is; ends the
# script when only an older one is at hand and QUINTAVO_ALLOW_OLD_NSIS is not 1.
choose_makensis() {
    local version
    if [ -n "${QUINTAVO_MAKENSIS:-}" ]; then
        MAKENSIS=("$QUINTAVO_MAKENSIS")
    elif nsis_recent_enough "$(makensis_version makensis)"; then
        MAKENSIS=(makensis)
    elif [ "${QUINTAVO_ALLOW_OLD_NSIS:-}" = 1 ]; then
        MAKENSIS=(makensis)
    else
        mkdir -p "$(dirname "$NSIS_CACHE")"
        # Runs started together wait for the one that makes the root.
        (
            flock 9
            [ -x "$NSIS_CACHE/usr/bin/makensis" ] || make_nsis_root
        ) 9>"$NSIS_CACHE.lock"
        cached_makensis
    fi
    version=$(makensis_version "${MAKENSIS[@]}")
    echo "makensis: ${MAKENSIS[*]: -1} (NSIS ${version:-of no known release})"
    if ! nsis_recent_enough "$version"; then
        if [ "${QUINTAVO_ALLOW_OLD_NSIS:-}" = 1 ]; then
            echo "Building with NSIS ${version:-of no known release}, older than $NSIS_MINIMUM, as QUINTAVO_ALLOW_OLD_NSIS=1 asks"
        else
            echo "NSIS ${version:-of no known release} is older than $NSIS_MINIMUM: its installers, run as SYSTEM, may put their temporary files where any user can change them. Set QUINTAVO_ALLOW_OLD_NSIS=1 to build with it anyway." >&2
            exit 1
        fi
    fi
}
