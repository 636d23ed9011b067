#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in a prefix of its own, quietly and without Wine's
# first-run dialogs; exits with the program's exit code.
#   wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# The prefix is made on first use. One Wine server and Wine's own background programs
# serve every program of a run, and stay up QUINTAVO_WINE_LINGER seconds (30) after the
# last one ends; `WINEPREFIX=PREFIX wineserver -k` ends them at once.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

mkdir -p "$prefix"
(
    # Programs started at the same time wait for the one that starts Wine. Wine's own
    # programs start apart from this program's input and output, for CTest waits until
    # every process holding a test's output has ended, and without the lock.
    flock 9
    if [ ! -f "$prefix/.quintavo-ready" ]; then
        wineserver -p"${QUINTAVO_WINE_LINGER:-30}" 9>&- || true
        wineboot -i 9>&-
        # A crashing program prints its report and ends instead of opening a dialog;
        # a name starting with "." is not hidden, as on Windows.
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f 9>&-
        wine reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f 9>&-
        # Windows are made on Wine's display-less driver, so tests that make windows
        # need no X server.
        wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f 9>&-
        # Wine takes these settings as it starts: it starts again, with them.
        wineserver -k 9>&-
        wineserver -w 9>&-
        wineserver -p"${QUINTAVO_WINE_LINGER:-30}" 9>&-
        touch "$prefix/.quintavo-ready"
    elif wineserver -p"${QUINTAVO_WINE_LINGER:-30}" 9>&-; then
        wineboot 9>&-
    fi
) 9>"$prefix.lock" </dev/null >/dev/null 2>&1

# The program's output goes through files: a Wine service that starts with this program
# keeps what it inherited open, and a pipe held open would keep the reader (CTest, test
# discovery) waiting long after the program ended.
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
status=0
wine "$@" >"$output" 2>"$errors" </dev/null || status=$?
cat "$output"
cat "$errors" >&2
exit "$status"
