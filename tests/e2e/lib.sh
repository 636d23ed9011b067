# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: a private X display, a temp install folder holding the
# real executable, stand-in programs that record how they were started, and waiting
# helpers. Sourced by each test; the test's exit code is its verdict.
#
# Environment: QUINTAVO_EXE (the built executable), QUINTAVO_SOURCE (the repository),
# E2E_WMCLOSE (the helper that sends a window manager's close request).
set -euo pipefail

: "${QUINTAVO_EXE:?the built executable}"
: "${QUINTAVO_SOURCE:?the repository}"

E2E_TMP=$(mktemp -d /tmp/quintavo-e2e.XXXXXX)
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "${E2E_RECORD:-}" ] && pkill -f "$E2E_TMP/" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds; false on time-out.
wait_until() {
    local deadline=$(($(date +%s%N) / 1000000 + $1 * 1000))
    shift
    until "$@" 2>/dev/null; do
        [ $(($(date +%s%N) / 1000000)) -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# start_display [GEOMETRY]: a private Xvfb; sets DISPLAY.
start_display() {
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local number
    read -r number <"$fifo"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
}

# make_install_folder DIR: the executable and the cursor file in DIR, an empty DIR/jclic.
make_install_folder() {
    mkdir -p "$1/jclic"
    cp "$QUINTAVO_EXE" "$1/quintavo"
    cp "$QUINTAVO_SOURCE/packaging/Hwarrow.cur" "$1/Hwarrow.cur"
}

# write_recorder PATH: a stand-in program that appends one record per start to
# $E2E_TMP/starts: its own path, its working folder, then each argument on a line of its
# own between "<" and ">", then "--". It then sleeps for E2E_CHILD_SECONDS (default 0).
write_recorder() {
    mkdir -p "$(dirname "$1")"
    cat >"$1" <<'SH'
#!/bin/sh
{
    printf 'program %s\n' "$0"
    printf 'cwd %s\n' "$(pwd)"
    for a in "$@"; do printf '<%s>\n' "$a"; done
    printf -- '--\n'
} >>"$E2E_STARTS"
[ "${E2E_CHILD_SECONDS:-0}" = 0 ] || sleep "$E2E_CHILD_SECONDS"
SH
    chmod +x "$1"
}

# use_stand_in_java: a recording `java` first on PATH.
use_stand_in_java() {
    export E2E_STARTS="$E2E_TMP/starts"
    : >"$E2E_STARTS"
    write_recorder "$E2E_TMP/bin/java"
    export PATH="$E2E_TMP/bin:$PATH"
    E2E_RECORD=1
}

# start_count: how many starts have been recorded.
start_count() {
    grep -c '^--$' "$E2E_STARTS" || true
}

# start_launcher DIR [WORKDIR]: runs DIR/quintavo from WORKDIR (default: the temp folder);
# sets LAUNCHER_PID.
start_launcher() {
    (cd "${2:-$E2E_TMP}" && exec "$1/quintavo" >>"$E2E_TMP/launcher.log" 2>&1) &
    LAUNCHER_PID=$!
    E2E_PIDS+=("$LAUNCHER_PID")
}

# find_window TITLE_REGEX [SECONDS]: prints the id of the first visible window whose title
# matches.
find_window() {
    local id
    wait_until "${2:-20}" xdotool search --onlyvisible --name "$1" >/dev/null || return 1
    xdotool search --onlyvisible --name "$1" | head -n 1
}

# main_window: the launcher's window id.
main_window() {
    find_window '^Quintavo 1\.0   '
}

# close_window WINDOW: asks the window to close, as the title bar's close button does.
close_window() {
    "$E2E_WMCLOSE" "$1"
}

# wait_exit PID SECONDS: waits for PID, a child of this shell, to end; sets EXIT_CODE.
wait_exit() {
    wait_until "$2" sh -c "! kill -0 $1 || grep -q \"^State:.*Z\" /proc/$1/status" || return 1
    EXIT_CODE=0
    wait "$1" || EXIT_CODE=$?
}

# click_at WINDOW X Y: a left click at window-relative X, Y.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# pixel WINDOW X Y: the colour at window-relative X, Y as "R,G,B".
pixel() {
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# zombies_of PID: how many zombie children PID has.
zombies_of() {
    ps --ppid "$1" -o stat= 2>/dev/null | grep -c '^Z' || true
}
