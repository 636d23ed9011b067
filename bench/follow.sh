# SPDX-License-Identifier: GPL-3.0-or-later
# How soon the list follows its folder, and what following it costs while nothing
# happens. Sourced by scripts/bench after scripts/common.sh, on a display with a window
# manager; each function appends its figure to WORK/KEY.runs as "run NAME=VALUE".

# follow_window INSTALL LOG: starts INSTALL/quintavo, its output to LOG, restores its
# window to the designed size (a smaller capture is a quicker one) and waits until it
# shows, painted; sets FOLLOW_PID and FOLLOW_WINDOW.
follow_window() {
    "$1/quintavo" >>"$2" 2>&1 &
    FOLLOW_PID=$!
    wait_until 60 xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null
    FOLLOW_WINDOW=$(xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" | head -n 1)
    wait_until 30 is_maximised "$FOLLOW_WINDOW"
    wmctrl -i -r "$FOLLOW_WINDOW" -b remove,maximized_vert,maximized_horz
    wait_until 30 sh -c "! xprop -id $FOLLOW_WINDOW _NET_WM_STATE | grep -q MAXIMIZED"
    rm -f "$work/follow/last.ppm" "$work/follow/previous.ppm"
    mkdir -p "$work/follow"
    wait_until 30 painted_and_still "$FOLLOW_WINDOW" "$work/follow"
}

# follow_close: closes the window from SALIR and waits for the launcher to end.
follow_close() {
    xdotool mousemove --window "$FOLLOW_WINDOW" 100 10 click 1
    wait_until 30 sh -c "! kill -0 $FOLLOW_PID 2>/dev/null" || kill -9 "$FOLLOW_PID"
    wait "$FOLLOW_PID" 2>/dev/null || true
}

# window_changed: a capture of the window differs from the one follow_window kept last.
window_changed() {
    import -window "$FOLLOW_WINDOW" "$work/follow/now.ppm" && ! cmp -s "$work/follow/now.ppm" "$work/follow/last.ppm"
}

# copy_to_row INSTALL KEY: a project copied into INSTALL's projects folder as a file
# manager does (written under another name, renamed in when whole), sorted first; the
# time from the rename to the first capture of the window that shows it, in ms (the figure
# includes up to two captures, some tens of ms each), as copy_ms.
copy_to_row() {
    local folder=$1/jclic start name
    follow_window "$1" "$work/$2.log"
    name="0000 copia $RANDOM.jclic.zip"
    head -c 65536 /dev/urandom >"$folder/$name.part"
    start=$(date +%s%N)
    mv "$folder/$name.part" "$folder/$name"
    if wait_until 10 window_changed; then
        echo "run copy_ms=$((($(date +%s%N) - start) / 1000000))" >>"$work/$2.runs"
    else
        echo "run copy_ms=10000 (not shown within 10 s)" >>"$work/$2.runs"
    fi
    follow_close
    rm -f "$folder/$name"
}

# idle_cpu INSTALL KEY SECONDS: the launcher's processor time over SECONDS with its window
# open and nothing happening, as a share of one core in percent, as cpu_percent.
idle_cpu() {
    local before after ticks
    follow_window "$1" "$work/$2.log"
    # One field of /proc/PID/stat a line: user and system time are fields 14 and 15.
    before=$(awk '{ print $14 + $15 }' "/proc/$FOLLOW_PID/stat")
    sleep "$3"
    after=$(awk '{ print $14 + $15 }' "/proc/$FOLLOW_PID/stat")
    ticks=$(getconf CLK_TCK)
    echo "run cpu_percent=$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$3" 'BEGIN { printf "%.3f", 100 * t / hz / s }')" \
        >>"$work/$2.runs"
    follow_close
}
