# SPDX-License-Identifier: GPL-3.0-or-later
# What ./scripts/run, ./scripts/test and ./scripts/bench share: installing what is missing
# on a Debian 12 machine and building. Sourced, not run.
set -euo pipefail

QUINTAVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages every build and test needs.
QUINTAVO_PACKAGES=(
    cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick procps openbox wmctrl
    fonts-liberation2 jclic zip
    g++-mingw-w64-x86-64-posix wine wine64 googletest nsis python3 unzip
)

# Installs the packages that are not installed yet, through sudo when not root.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$QUINTAVO_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# The Windows build, made with mingw-w64; CTest runs its tests under Wine.
# configure_and_build_windows BUILD_DIR [CMAKE_ARGS...]
configure_and_build_windows() {
    configure_and_build "$@" -DCMAKE_TOOLCHAIN_FILE="$QUINTAVO_ROOT/cmake/mingw-w64-x86_64.toolchain.cmake"
}

# Starts Xvfb on a free display: sets XVFB_PID and DISPLAY. The caller stops it. The
# server does not reset when its last client leaves, so a program started again at once
# never finds it closing connections.
# start_xvfb SCREEN_GEOMETRY
start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    read -r number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":$number"
}
