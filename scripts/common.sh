# SPDX-License-Identifier: GPL-3.0-or-later
# What ./scripts/run, ./scripts/test and ./scripts/bench share: installing what is missing
# on a Debian 12 machine, building, and running programs on a virtual display; the test
# scripts use the display helpers too. Sourced, not run.
set -euo pipefail

QUINTAVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages every build and test needs.
QUINTAVO_PACKAGES=(
    cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev libexpat1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick procps openbox wmctrl
    fonts-liberation2 jclic zip iproute2
    debhelper dpkg-dev lintian desktop-file-utils appstream man-db adduser
    g++-mingw-w64-x86-64-posix wine wine64 googletest nsis python3 unzip
    msitools wixl osslsigncode openssl fuse3 python3-fusepy chromium locales
    dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
)

# Installs the packages that are not installed yet, through sudo when not root.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        # A package whose triggers another dpkg run has yet to process is installed too.
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -qE '^install ok (installed|triggers-)'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    # Another apt or dpkg run (an unattended upgrade, say) is waited for rather than failed on.
    as_root apt-get -o DPkg::Lock::Timeout=300 update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
        --no-install-recommends "${missing[@]}"
}

# The archives named in this machine's apt sources, one address a line.
apt_source_addresses() {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk '/^[[:space:]]*URIs:/ { for (i = 2; i <= NF; i++) print $i }
             /^[[:space:]]*deb[[:space:]]/ { sub(/\[[^]]*\]/, ""); print $2 }' |
        sed 's:/*$::'
}

# as_root COMMAND...: runs COMMAND as root, through sudo when not root already.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_locale NAME: generates the glibc locale NAME (such as es_ES.UTF-8) unless it is
# there; Debian ships only C.UTF-8 ready. Needs the package locales.
ensure_locale() {
    local name=$1
    local canonical
    canonical=$(printf '%s' "$name" | sed 's/UTF-8$/utf8/')
    locale -a 2>/dev/null | grep -qx "$canonical" && return 0
    echo "Generating the $name locale"
    as_root sed -i "s/^# *\\($name UTF-8\\)\$/\\1/" /etc/locale.gen
    grep -qx "$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen --keep-existing >/dev/null
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$QUINTAVO_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# copy_tree DEST: copies the sources (no Git data, build folders or caches) into DEST, so
# that dpkg-buildpackage, which writes its results beside the tree it builds, writes them
# beside DEST.
copy_tree() {
    mkdir -p "$1"
    tar -C "$QUINTAVO_ROOT" --exclude=./.git --exclude='./build*' --exclude=./.cache -cf - . |
        tar -C "$1" -xf -
}

# skip REASON: ends a test script as skipped: CTest knows its exit code 77 as that.
skip() {
    echo "skipped: $*"
    exit 77
}

# require_command COMMAND PACKAGE: skips the test when COMMAND is missing.
require_command() {
    command -v "$1" >/dev/null || skip "$1 is missing (package $2)"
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

# The Windows build, made with mingw-w64; CTest runs its tests under Wine.
# configure_and_build_windows BUILD_DIR [CMAKE_ARGS...]
configure_and_build_windows() {
    configure_and_build "$@" -DCMAKE_TOOLCHAIN_FILE="$QUINTAVO_ROOT/cmake/mingw-w64-x86_64.toolchain.cmake"
}

# Starts Xvfb on a free display: sets XVFB_PID and DISPLAY; false when it does not start.
# The caller stops it. The server does not reset when its last client leaves, so a
# program started again at once never finds it closing connections.
# start_xvfb SCREEN_GEOMETRY
start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number=
    read -r number <"$fifo" || true
    rm -f "$fifo"
    [ -n "$number" ] || return 1
    export DISPLAY=":$number"
}

# Keeps the programs on a private display off the session bus: with none running, libdbus
# would start one for that display (dbus-launch), which outlives whoever started it.
export_no_session_bus() {
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
}

# window_manager_settled PID: the window manager runs the screen, or its process PID ended.
window_manager_settled() {
    wmctrl -m >/dev/null 2>&1 || ! kill -0 "$1" 2>/dev/null
}

# start_window_manager LOG: starts openbox on DISPLAY, its output in LOG, and waits until
# it runs the screen: a window mapped before then is neither decorated nor maximised.
# Sets WM_PID; false when openbox ends or has not taken the screen within 20 seconds.
start_window_manager() {
    openbox --sm-disable >"$1" 2>&1 &
    WM_PID=$!
    wait_until 20 window_manager_settled "$WM_PID" && kill -0 "$WM_PID" 2>/dev/null
}

# The title of the launcher's window, as a pattern for `xdotool search --name`.
QUINTAVO_WINDOW_TITLE='^Quintavo 1\.0   '

# stop_children PID...: ends these children of the shell and waits until they have.
stop_children() {
    local pid
    for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
    for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
}

# shown_or_ended PID: a window of the launcher PID shows, or PID ended.
shown_or_ended() {
    xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null 2>&1 || ! kill -0 "$1" 2>/dev/null
}

# drag_steps WINDOW: resizes WINDOW from the launcher's designed size in eight steps that
# each change its list's font, at a hand's pace, as a drag of its border does.
drag_steps() {
    local width
    for width in 640 700 760 820 880 940 1000 1060; do
        xdotool windowsize "$1" "$width" $((width * 454 / 579))
        sleep 0.1
    done
}

# drag_pinged WINDOW WMPING: drag_steps while WMPING (tests/fixtures/wmping) times the
# window's answers to a window manager's pings, to the end of any stall the drag caused;
# prints WMPING's line and returns its exit code (3: the window takes no pings).
drag_pinged() {
    drag_steps "$1" | "$2" "$1" 10 25
}

# is_maximised WINDOW: the window manager holds WINDOW maximised both ways.
is_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE) && [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]
}

# painted_and_still WINDOW FOLDER: a capture of WINDOW, kept as FOLDER/last.ppm, shows more
# than one colour and is the same as the capture the previous call kept.
painted_and_still() {
    [ ! -e "$2/last.ppm" ] || mv "$2/last.ppm" "$2/previous.ppm"
    import -window "$1" "$2/last.ppm" &&
        [ "$(identify -format %k "$2/last.ppm")" -gt 1 ] &&
        cmp -s "$2/last.ppm" "$2/previous.ppm"
}

# show_on_virtual_display INSTALL SCREENSHOT: runs INSTALL/quintavo on a virtual display
# under a window manager, as on a desktop, and saves its window, maximised and painted, to
# SCREENSHOT. Whatever happens, everything it started has ended when it returns. On a
# failure it prints one line saying what did not happen, then what the program concerned
# printed, and returns 1.
show_on_virtual_display() (
    local install=$1 screenshot=$2 work launcher= status window
    local XVFB_PID= WM_PID=
    work=$(mktemp -d)
    trap 'stop_children $launcher $WM_PID $XVFB_PID; rm -rf "$work"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # give_up LINE [LOG]
    give_up() {
        echo "$1" >&2
        if [ -s "${2:-}" ]; then
            echo "--- what ${2##*/} holds:" >&2
            cat "$2" >&2
        fi
        exit 1
    }

    start_xvfb 1280x1024x24 || give_up "No virtual display: Xvfb did not start."
    export_no_session_bus
    if ! start_window_manager "$work/openbox.log"; then
        kill -0 "$WM_PID" 2>/dev/null ||
            give_up "No window manager: openbox ended without taking the screen." "$work/openbox.log"
        give_up "No window manager: openbox did not take the screen within 20 s." "$work/openbox.log"
    fi

    "$install/quintavo" >"$work/launcher.log" 2>&1 &
    launcher=$!
    wait_until 60 shown_or_ended "$launcher" ||
        give_up "No window: the launcher showed none within 60 s." "$work/launcher.log"
    if ! kill -0 "$launcher" 2>/dev/null; then
        status=0
        wait "$launcher" || status=$?
        give_up "No window: the launcher ended, with exit code $status, without showing one." "$work/launcher.log"
    fi
    window=$(xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" | head -n 1) || true
    wait_until 20 is_maximised "$window" ||
        give_up "No maximised window: the window manager did not maximise the window within 20 s." "$work/launcher.log"
    wait_until 20 painted_and_still "$window" "$work" ||
        give_up "No screenshot: the window was not captured painted and still within 20 s." "$work/launcher.log"
    convert "$work/last.ppm" "$screenshot" || give_up "No screenshot: $screenshot could not be written."
)
