#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check passes the sources as they are, and stops on each breach planted in a
# copy of them, naming the file and the header.
set -euo pipefail
: "${QUINTAVO_SOURCE:?the repository}"
: "${CMAKE_COMMAND:=cmake}"

work=$(mktemp -d /tmp/quintavo-layers.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check SOURCE_ROOT: runs the check on SOURCE_ROOT; its messages go to $work/said.
check() {
    rm -f "$work/stamp"
    "$CMAKE_COMMAND" -DSOURCE_ROOT="$1" -DSTAMP="$work/stamp" -P "$QUINTAVO_SOURCE/cmake/checkcoreincludes.cmake" \
        >"$work/said" 2>&1
}

check "$QUINTAVO_SOURCE/src" || fail "the sources as they are fail the check: $(cat "$work/said")"
[ -e "$work/stamp" ] || fail "a check that passed left no stamp"

# Each breach: the file (under src) it is planted in, the line planted, and what the
# check must say about it.
cp -r "$QUINTAVO_SOURCE/src" "$work/src"
while IFS='|' read -r file line said; do
    printf '%s\n' "$line" >>"$work/src/$file"
    if check "$work/src"; then
        fail "$file: $line: passed the check"
    fi
    [ ! -e "$work/stamp" ] || fail "$file: $line: a failed check left its stamp"
    # CMake wraps long messages: the words are looked for with the lines joined.
    joined=$(tr -s ' \n' ' ' <"$work/said")
    case "$joined" in
        *"$file"*"$said"*) ;;
        *) fail "$file: $line: the check said: $(cat "$work/said")" ;;
    esac
    cp "$QUINTAVO_SOURCE/src/$file" "$work/src/$file"
done <<'CASES'
qt/ui/programstarter.cpp|#include "platform/posix/programend.h"|"platform/posix/programend.h" is private to the platform layer
qt/app/main.cpp|#include "../../platform/posix/childlocale.h"|"../../platform/posix/childlocale.h" is private to the platform layer
qt/ui/mainwindow.cpp|#include "posix/childlocale.h"|"posix/childlocale.h" is private to the platform layer
win32/ui/mainwindow.cpp|#include "platform/win32/startcalls.h"|"platform/win32/startcalls.h" is private to the platform layer
win32/app/main.cpp|#include "win32/systempath.h"|"win32/systempath.h" is private to the platform layer
qt/ui/mainwindow.cpp|#include <unistd.h>|<unistd.h> is a system header
qt/ui/mainwindow.cpp|#include "application.h"|"application.h" belongs to the application
win32/ui/mainwindow.cpp|#include "applicationwindow.h"|"applicationwindow.h" belongs to the application
core/catalogue/clickrule.cpp|#include <QString>|<QString> is not a C++ standard library header
core/catalogue/clickrule.cpp|#include <windows.h>|<windows.h> is not a C++ standard library header
core/catalogue/clickrule.cpp|#include "platform/posix/programend.h"|"platform/posix/programend.h" is neither a core header nor a platform seam header
platform/programend.h|#include "core/catalogue/clickrule.h"|"core/catalogue/clickrule.h" is neither a core header nor a platform seam header
CASES
echo "ok"
