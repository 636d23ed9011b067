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
source "$QUINTAVO_SOURCE/scripts/common.sh"

# E2E_TMP is exported so that the test's stand-ins, started by the launcher, are known
# as this test's by their environment.
E2E_TMP=$(mktemp -d /tmp/quintavo-e2e.XXXXXX)
export E2E_TMP
# Java's user home, for the launcher's answers to JClic's first-run questions and for the
# real JClic: never the real user's. No test makes it but one that wants the answers.
export JAVA_TOOL_OPTIONS="-Duser.home=$E2E_TMP/javahome"
export_no_session_bus
E2E_PIDS=()
# What the launcher is run with (nothing here; Wine for Windows), and its file name in an
# install folder.
E2E_RUNNER=()
E2E_LAUNCHER_FILE=quintavo
# The process groups of the programs the launcher started: each leads a session of its
# own, and its stand-in notes its group here, so that clean-up ends it with all it started.
E2E_GROUPS="$E2E_TMP/groups"
export E2E_GROUPS

# is_our_child PID: PID is still a process this shell started. Process numbers are
# reused, so an ended one may by now belong to another test running beside this one.
is_our_child() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    set -- ${stat##*) }
    [ "$2" = "$$" ]
}

# end_our_group PGID: ends process group PGID when a process in it still belongs to this
# test (its environment names this test's temp folder): group numbers are reused too.
end_our_group() {
    local member
    for member in $(pgrep -g "$1" 2>/dev/null); do
        if grep -qzx "E2E_TMP=$E2E_TMP" "/proc/$member/environ" 2>/dev/null; then
            kill -- "-$1" 2>/dev/null || true
            return 0
        fi
    done
}

e2e_cleanup() {
    local pid group
    # A share first: a launcher waiting on it then ends at once.
    [ -z "${SLOWSHARE_MOUNT:-}" ] || slowshare_unmount
    for pid in "${E2E_PIDS[@]}"; do
        if is_our_child "$pid"; then kill "$pid" 2>/dev/null || true; fi
    done
    if [ -s "$E2E_GROUPS" ]; then
        while read -r group; do end_our_group "$group"; done <"$E2E_GROUPS"
    fi
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# A time limit's kill (CTest's is SIGKILL, to this shell's whole process group) runs no
# trap, and the programs the launcher started lead sessions of their own, out of its
# reach. So a guard, in a session of its own too, waits for this shell to end, however it
# ends, and then ends those programs and removes the temp folder.
setsid bash -c '
    while kill -0 "$1" 2>/dev/null; do sleep 1; done
    if [ -s "$E2E_GROUPS" ]; then
        while read -r group; do
            for member in $(pgrep -g "$group"); do
                if grep -qzx "E2E_TMP=$E2E_TMP" "/proc/$member/environ" 2>/dev/null; then
                    kill -- "-$group" 2>/dev/null
                    break
                fi
            done
        done <"$E2E_GROUPS"
    fi
    rm -rf "$E2E_TMP"
' e2e-guard "$$" </dev/null >/dev/null 2>&1 &

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$E2E_TMP/launcher.log" ]; then
        echo "--- what the launcher printed:" >&2
        tail -n 30 "$E2E_TMP/launcher.log" >&2
    fi
    exit 1
}

# start_display [GEOMETRY]: a private Xvfb; sets DISPLAY.
start_display() {
    start_xvfb "${1:-1280x1024x24}" || fail "Xvfb did not start"
    E2E_PIDS+=("$XVFB_PID")
    unset WAYLAND_DISPLAY
}

# run_window_manager: openbox on the display, running the screen.
run_window_manager() {
    local failed=0
    start_window_manager "$E2E_TMP/openbox.log" || failed=1
    E2E_PIDS+=("$WM_PID")
    [ "$failed" = 0 ] || fail "the window manager did not start: $(cat "$E2E_TMP/openbox.log")"
}

# make_install_folder DIR: the executable and the cursor file in DIR, an empty DIR/jclic.
make_install_folder() {
    mkdir -p "$1/jclic"
    cp "$QUINTAVO_EXE" "$1/$E2E_LAUNCHER_FILE"
    cp "$QUINTAVO_SOURCE/packaging/Hwarrow.cur" "$1/Hwarrow.cur"
}

# write_recorder PATH: a stand-in program that notes its process group, which it leads, in
# $E2E_GROUPS, and
# appends one record per start to $E2E_TMP/starts: its own path, its working folder, then
# each argument on a line of its own between "<" and ">", then "--". It then sleeps for
# E2E_CHILD_SECONDS (default 0).
write_recorder() {
    mkdir -p "$(dirname "$1")"
    cat >"$1" <<'SH'
#!/bin/sh
echo $$ >>"$E2E_GROUPS"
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
}

# start_launcher_without_java DIR: runs the launcher of install folder DIR with a PATH that
# holds a recording stand-in for the desktop's URL opener (xdg-open) and nothing else, so
# no java; sets LAUNCHER_PID.
start_launcher_without_java() {
    export E2E_STARTS="$E2E_TMP/starts"
    : >"$E2E_STARTS"
    write_recorder "$E2E_TMP/opener/xdg-open"
    launch_in "$E2E_TMP" env PATH="$E2E_TMP/opener" "$1/$E2E_LAUNCHER_FILE"
}

# open_first_demo_without_java DIR: a demo install folder in DIR (tools/makedemo, with the
# HTML5 player), its launcher started without java and focused, and its first project
# chosen with the keyboard; sets WINDOW and PAGE_URL to the address the URL opener got.
open_first_demo_without_java() {
    make_install_folder "$1"
    "$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$1" 2>/dev/null
    start_launcher_without_java "$1"
    WINDOW=$(main_window) || fail "no window"
    focus_window "$WINDOW"
    press Down
    wait_starts 1 || fail "no URL opener started"
    PAGE_URL=$(opened_address 1)
    [[ $PAGE_URL =~ ^http://127\.0\.0\.1:[0-9]+/[0-9a-f]{32}/$ ]] || fail "the opener got: $(cat "$E2E_STARTS")"
}

# opened_address N: the address the stand-in URL opener got at its Nth start.
opened_address() {
    awk -v n="$1" '/^--$/ { seen++ } seen == n - 1 && /^</ { print substr($0, 2, length($0) - 2) }' "$E2E_STARTS"
}

# start_count: how many starts have been recorded.
start_count() {
    grep -c '^--$' "$E2E_STARTS" || true
}

# launch_in WORKDIR COMMAND...: runs the launcher's COMMAND in the background from
# WORKDIR, its output kept in the launcher's log; sets LAUNCHER_PID.
launch_in() {
    (cd "$1" && shift && exec "$@" >>"$E2E_TMP/launcher.log" 2>&1) &
    LAUNCHER_PID=$!
    E2E_PIDS+=("$LAUNCHER_PID")
}

# start_launcher DIR [WORKDIR]: runs the launcher of install folder DIR from WORKDIR
# (default: the temp folder); sets LAUNCHER_PID.
start_launcher() {
    launch_in "${2:-$E2E_TMP}" "${E2E_RUNNER[@]}" "$1/$E2E_LAUNCHER_FILE"
}

# find_window TITLE_REGEX [SECONDS]: prints the id of the first visible window whose title
# matches, waiting up to SECONDS (60: a guard against hangs, generous for slow builds).
find_window() {
    wait_until "${2:-60}" xdotool search --onlyvisible --name "$1" >/dev/null || return 1
    xdotool search --onlyvisible --name "$1" | head -n 1
}

# main_window: the launcher's window id.
main_window() {
    find_window "$QUINTAVO_WINDOW_TITLE"
}

# box_before_window: the launcher's error box shows, and its window does not while the box
# is open; prints the box's id.
box_before_window() {
    local box
    box=$(find_window '^Quintavo 1\.0$') || fail "no error box"
    ! xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null ||
        fail "the window showed before the error box closed"
    echo "$box"
}

# window_after_box BOX: closes the error box BOX with Enter; prints the window's id once
# the window shows.
window_after_box() {
    # The box is gone before the key release reaches it, which xdotool reports as an error.
    xdotool key --window "$1" Return 2>/dev/null || true
    main_window || fail "no window after the error box"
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

# zombies_of PID: how many zombie children PID has.
zombies_of() {
    ps --ppid "$1" -o stat= 2>/dev/null | grep -c '^Z' || true
}

# focus_window WINDOW: gives WINDOW the keyboard focus, as a window manager does when the
# user clicks it; key strokes from `xdotool key` then reach it as typed ones.
focus_window() {
    xdotool windowfocus --sync "$1"
}

# press KEY...: each key stroke in turn to the focused window.
press() {
    local key
    for key in "$@"; do xdotool key "$key"; done
}

# starts_reached N: at least N starts have been recorded.
starts_reached() {
    [ "$(start_count)" -ge "$1" ]
}

# wait_starts N [SECONDS]: waits until N starts have been recorded.
wait_starts() {
    wait_until "${2:-10}" starts_reached "$1"
}

# no_children PID: PID has no child process left, ended ones included.
no_children() {
    [ -z "$(ps --ppid "$1" -o pid= 2>/dev/null)" ]
}

# wait_settled [SECONDS]: waits until every program the launcher started has ended and
# been collected, so that every record of a start made so far is complete.
wait_settled() {
    wait_until "${1:-20}" no_children "$LAUNCHER_PID"
}

# start_record N: the Nth recorded start, counting from 1, without its closing "--".
start_record() {
    awk -v n="$1" '/^--$/ { k++; next } k == n - 1' "$E2E_STARTS"
}

# expect_record N WANT: the Nth recorded start is exactly WANT.
expect_record() {
    local got
    got=$(start_record "$1")
    [ "$got" = "$2" ] || fail "start $1: expected
$2
but got
$got"
}

# start_text PROGRAM CWD [ARG...]: the record of a start of PROGRAM in CWD with exactly
# these arguments.
start_text() {
    printf 'program %s\ncwd %s\n' "$1" "$2"
    shift 2
    for arg in "$@"; do printf '<%s>\n' "$arg"; done
}

# expect_start N PROGRAM CWD [ARG...]: the Nth start ran PROGRAM in CWD with exactly these
# arguments.
expect_start() {
    local n=$1
    shift
    expect_record "$n" "$(start_text "$@")"
}

# expect_start_count N: exactly N starts have been recorded.
expect_start_count() {
    local count
    count=$(start_count)
    [ "$count" = "$1" ] || fail "expected $1 starts, recorded $count:
$(cat "$E2E_STARTS")"
}

# snapshot WINDOW NAME: a screenshot of WINDOW kept as $E2E_TMP/NAME.png, for the
# expect_* checks below.
snapshot() {
    import -window "$1" "$E2E_TMP/$2.png"
}

# expect_points NAME: reads checks of snapshot NAME from the input, one a line, and fails
# with a message at the first that does not hold:
#   is X Y R,G,B         the point has that colour
#   isnt X Y R,G,B       the point has another colour
#   brighter X Y X2 Y2   the first point is brighter than the second (sum of components)
# Any words after a check name it in the message. One pass reads every point.
expect_points() {
    local checks points=() crops=() point
    checks=$(cat)
    mapfile -t points < <(awk '{ print $2 "," $3 } $1 == "brighter" { print $4 "," $5 }' <<<"$checks" | sort -u)
    for point in "${points[@]}"; do
        crops+=(\( -clone 0 -crop "1x1+${point%,*}+${point#*,}" +repage \))
    done
    convert "$E2E_TMP/$1.png" "${crops[@]}" -delete 0 -append -depth 8 txt:- | tail -n +2 |
        sed -E 's/^0,([0-9]+):.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2,\3,\4/' |
        awk -v name="$1" -v list="${points[*]}" -v checks="$checks" '
            { colour[$1] = $2 }
            END {
                n = split(list, at, " ")
                if (NR != n) {
                    printf "%s: not all of the %d points lie inside the snapshot\n", name, n > "/dev/stderr"
                    exit 1
                }
                for (i = 1; i <= n; i++) seen[at[i]] = colour[i - 1]
                lines = split(checks, check, "\n")
                for (i = 1; i <= lines; i++) {
                    if (split(check[i], w, " ") < 4) continue
                    p = seen[w[2] "," w[3]]
                    if (w[1] == "is") ok = p == w[4]
                    else if (w[1] == "isnt") ok = p != w[4]
                    else {
                        q = seen[w[4] "," w[5]]
                        split(p, a, ","); split(q, b, ",")
                        ok = a[1] + a[2] + a[3] > b[1] + b[2] + b[3]
                        p = p " against " q
                    }
                    if (!ok) {
                        printf "%s: %s (%s)\n", name, check[i], p > "/dev/stderr"
                        exit 1
                    }
                }
            }'
}

# fill_checks X Y WIDTH HEIGHT COLOUR FRAME [LABEL]: checks for expect_points that the
# rectangle is filled with COLOUR inside a frame FRAME pixels wide: the four corners of the
# fill have the colour, and the frame's innermost ring, where it crosses the middle of
# each side, has not.
fill_checks() {
    local x=$1 y=$2 w=$3 h=$4 colour=$5 f=$6 label=${7:-}
    local right=$((x + w - 1)) bottom=$((y + h - 1)) midX=$((x + w / 2)) midY=$((y + h / 2))
    printf 'is %d %d %s %s\n' $((x + f)) $((y + f)) "$colour" "$label" $((right - f)) $((y + f)) "$colour" "$label" \
        $((x + f)) $((bottom - f)) "$colour" "$label" $((right - f)) $((bottom - f)) "$colour" "$label"
    printf 'isnt %d %d %s %s\n' $((x + f - 1)) "$midY" "$colour" "$label" $((right - f + 1)) "$midY" "$colour" "$label" \
        "$midX" $((y + f - 1)) "$colour" "$label" "$midX" $((bottom - f + 1)) "$colour" "$label"
}

# bevel_checks X Y WIDTH HEIGHT raised|lowered [LABEL]: checks for expect_points that the
# outermost ring of the rectangle is lit along the top and left and shaded along the
# bottom and right (raised), or the other way round (lowered).
bevel_checks() {
    local x=$1 y=$2 w=$3 h=$4 label=${6:-}
    local top="$((x + w / 2)) $y" left="$x $((y + h / 2))"
    local bottom="$((x + w / 2)) $((y + h - 1))" right="$((x + w - 1)) $((y + h / 2))"
    if [ "$5" = raised ]; then
        echo "brighter $top $bottom $label raised"
        echo "brighter $left $right $label raised"
    else
        echo "brighter $bottom $top $label lowered"
        echo "brighter $right $left $label lowered"
    fi
}

# The layout the tests expect, worked out by hand: see the table's comments.
E2E_EXPECTED="$QUINTAVO_SOURCE/tests/e2e/expected-layout.txt"

# expected KIND [FIELD...]: the table's lines of KIND whose first fields are FIELDs, the
# rest of each; says so and fails when there is none.
expected() {
    local found
    found=$(awk -v key="$*" '{ n = split(key, k, " "); for (i = 1; i <= n; i++) if ($i != k[i]) next
                                   $0 = substr($0, length(key) + 2); print }' "$E2E_EXPECTED")
    [ -n "$found" ] || { echo "expected-layout.txt has no \"$*\"" >&2; return 1; }
    printf '%s\n' "$found"
}

# layout WIDTH HEIGHT: where the window's controls lie when its content is WIDTH x HEIGHT,
# one line a control: NAME LEFT TOP WIDTH HEIGHT, in window coordinates. The install
# choice's height is its target; the box itself takes the height its font gives it.
layout() {
    expected at "$1" "$2"
}

# designed_size: "WIDTH HEIGHT", the window's content as designed.
designed_size() {
    expected designed | awk '{ print $1, $2 }'
}

# control_point NAME [WIDTH HEIGHT]: "X Y", the middle of control NAME in window
# coordinates when the content is WIDTH x HEIGHT (by default as designed).
control_point() {
    local size
    size=${2:+$2 $3}
    [ -n "$size" ] || size=$(designed_size)
    layout $size | awk -v c="$1" '$1 == c { print $2 + int($4 / 2), $3 + int($5 / 2) }'
}

# row_point ROW: "X Y", the middle of row ROW (from 1) of the list in the window at its
# designed size, rows their designed height, inside the list's 2-pixel frame.
row_point() {
    local row_height
    row_height=$(expected designed | awk '{ print $3 }')
    layout $(designed_size) | awk -v row="$1" -v h="$row_height" \
        '$1 == "projectList" { print $2 + int($4 / 2), $3 + 2 + (row - 1) * h + int(h / 2) }'
}

# colour_of CONTROL: the control's colour, R,G,B.
colour_of() {
    expected colour "$1"
}

# row_height FROM_WIDTH FROM_HEIGHT WIDTH HEIGHT: the list's row height once the content
# went from the first size to the second.
row_height() {
    expected rows "$@"
}

# expect_layout NAME WIDTH HEIGHT: snapshot NAME shows the window's controls where `layout`
# puts them, in their colours, frames and bevels.
expect_layout() {
    local name=$1 control x y cw ch colour controls
    local white=255,255,255 bar
    bar=$(colour_of installBar)
    controls=$(layout "$2" "$3") || return 1
    {
        bevel_checks 0 0 "$2" "$3" raised Files
        while read -r control x y cw ch; do
            colour=$(colour_of "$control")
            case $control in
                exitPanel)
                    fill_checks "$x" "$y" "$cw" "$ch" "$colour" 1 "$control"
                    bevel_checks "$x" "$y" "$cw" "$ch" raised "$control" ;;
                banner | installBar)
                    fill_checks "$x" "$y" "$cw" "$ch" "$colour" 1 "$control"
                    bevel_checks "$x" "$y" "$cw" "$ch" lowered "$control" ;;
                projectList)
                    # The focused list frames its first row with a dotted line, and a long
                    # one has a scroll bar on the right: the fill shows at the left and the
                    # bottom.
                    printf 'is %d %d %s %s\n' $((x + 2)) $((y + 2)) "$colour" "$control" \
                        $((x + 2)) $((y + ch - 3)) "$colour" "$control" $((x + cw / 2)) $((y + ch - 3)) "$colour" "$control"
                    printf 'isnt %d %d %s %s\n' $((x + 1)) $((y + ch / 2)) "$colour" "$control" \
                        $((x + cw - 2)) $((y + ch / 2)) "$colour" "$control" $((x + cw / 2)) $((y + 1)) "$colour" "$control" \
                        $((x + cw / 2)) $((y + ch - 2)) "$colour" "$control" ;;
                installHint)
                    fill_checks "$x" "$y" "$cw" "$ch" "$colour" 2 "$control" ;;
                installButton)
                    fill_checks "$x" "$y" "$cw" "$ch" "$colour" 1 "$control" ;;
                installerChoice)
                    # The box's edges against the bar on either side, and its white field.
                    printf 'is %d %d %s %s\n' $((x - 1)) $((y + 3)) "$bar" "$control" \
                        $((x + cw)) $((y + 3)) "$bar" "$control" $((x + 8)) $((y - 1)) "$bar" "$control" \
                        $((x + 4)) $((y + 3)) "$white" "$control"
                    printf 'isnt %d %d %s %s\n' "$x" $((y + 3)) "$bar" "$control" \
                        $((x + cw - 1)) $((y + 3)) "$bar" "$control" $((x + 8)) "$y" "$bar" "$control" ;;
            esac
        done <<<"$controls"
    } | expect_points "$name"
}

# ink_tops NAME X Y WIDTH HEIGHT: the first line of each band of lines in the area of
# snapshot NAME that holds anything but the list's peach, as offsets from Y.
ink_tops() {
    convert "$E2E_TMP/$1.png" -crop "$4x$5+$2+$3" +repage -fill magenta -opaque 'rgb(240,202,166)' \
        -fill white +opaque magenta -fill black -opaque magenta -colorspace gray -scale "1x$5!" -depth 8 txt:- |
        tail -n +2 | sed -E 's/^0,([0-9]+): \(([0-9.]+).*/\1 \2/' |
        awk '{ ink = $2 > 0 } ink && !before { print $1 } { before = ink }'
}

# row_pitch NAME WIDTH HEIGHT ROW_HEIGHT: in snapshot NAME of the window at that size, the
# distances between the list's last three rows (the first row may carry the focus frame):
# from the tops of their icons when rows are 17 pixels or more (the icons are 16 high),
# else from the tops of their names.
row_pitch() {
    local x y w h area
    read -r _ x y w h < <(layout "$2" "$3" | grep '^projectList ')
    if [ "$4" -ge 17 ]; then
        area=$((x + 2 + 4))
    else
        area=$((x + 2 + 24 + 2))
    fi
    ink_tops "$1" "$area" $((y + 2)) 16 $((h - 4)) |
        awk '{ top[NR] = $1 } END { if (NR >= 3) printf "%d %d", top[NR - 1] - top[NR - 2], top[NR] - top[NR - 1] }'
}

# window_size WINDOW: "WIDTH HEIGHT" of the window's client area.
window_size() {
    xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }'
}

# use_nul_recording_java: a stand-in `java` first on PATH that keeps each start's
# arguments in a file of its own under $E2E_NUL_STARTS, each argument ended by a NUL byte,
# so that names holding newlines or any other byte compare exactly. A record shows up
# whole or not at all.
use_nul_recording_java() {
    export E2E_NUL_STARTS="$E2E_TMP/nul-starts"
    mkdir -p "$E2E_NUL_STARTS" "$E2E_TMP/bin"
    cat >"$E2E_TMP/bin/java" <<'SH'
#!/usr/bin/env bash
record=$(mktemp "$E2E_NUL_STARTS/.partial.XXXXXX")
printf '%s\0' "$@" >"$record"
mv "$record" "$E2E_NUL_STARTS/start.${record##*.}"
SH
    chmod +x "$E2E_TMP/bin/java"
    export PATH="$E2E_TMP/bin:$PATH"
}

# nul_start_count: how many starts use_nul_recording_java has recorded.
nul_start_count() {
    find "$E2E_NUL_STARTS" -name 'start.*' | wc -l
}

# nul_starts_reached N: at least N such starts have been recorded.
nul_starts_reached() {
    [ "$(nul_start_count)" -ge "$1" ]
}

# recorded_arguments N: the Nth argument of every recorded start, each ended by a NUL
# byte, in byte order.
recorded_arguments() {
    local record argument i
    for record in "$E2E_NUL_STARTS"/start.*; do
        [ -e "$record" ] || continue
        i=0
        while IFS= read -r -d '' argument; do
            i=$((i + 1))
            [ "$i" != "$1" ] || printf '%s\0' "$argument"
        done <"$record"
    done | LC_ALL=C sort -z
}

# argument_counts: the distinct numbers of arguments the recorded starts had, one a line.
argument_counts() {
    local record
    for record in "$E2E_NUL_STARTS"/start.*; do
        [ -e "$record" ] && tr -cd '\0' <"$record" | wc -c
    done | sort -u
}

# make_entries FOLDER file|folder COUNT FORMAT: COUNT files or folders in FOLDER named by
# the printf FORMAT applied to 1..COUNT, made in a few large batches.
make_entries() {
    local make=(touch --)
    [ "$2" = folder ] && make=(mkdir --)
    (cd "$1" && printf "$4\n" $(seq "$3") | xargs -d '\n' "${make[@]}")
}

# descriptor_count PID: how many descriptors PID has open.
descriptor_count() {
    ls "/proc/$1/fd" | wc -l
}

# start_launcher_under_permissions DIR: start_launcher, except that a launcher run by root
# loses the capabilities that let root past file permissions, so that a folder's mode
# binds it as it binds any user.
start_launcher_under_permissions() {
    local prefix=()
    [ "$(id -u)" -ne 0 ] || prefix=(setpriv --bounding-set=-dac_override,-dac_read_search --)
    launch_in "$E2E_TMP" "${prefix[@]}" "$1/quintavo"
}

# stand_in_installers DIR: recording stand-ins for the three installers in DIR/install.
stand_in_installers() {
    local program
    for program in java_xp.exe jre-1_5_0_20-windows-i586-p-s.exe jclicauthor.exe; do
        write_recorder "$1/install/$program"
    done
}

# expect_next_record WANT WHAT: the next start, counted from the first one this test
# expected, is recorded exactly as WANT; WHAT names it when it does not come.
E2E_EXPECTED_STARTS=0
expect_next_record() {
    E2E_EXPECTED_STARTS=$((E2E_EXPECTED_STARTS + 1))
    wait_starts "$E2E_EXPECTED_STARTS" || fail "start $E2E_EXPECTED_STARTS ($2) did not come"
    expect_record "$E2E_EXPECTED_STARTS" "$1"
}

# expect_next_start PROGRAM CWD [ARG...]: the next start is PROGRAM in CWD with these
# arguments.
expect_next_start() {
    expect_next_record "$(start_text "$@")" "$1"
}

# How JClic opens a project, written here once, by hand, for every end-to-end test (the
# core's unit test states the same rule in a table of its own): java, -jar, JClic's
# archive jar/jclic.jar of the install folder, and the project's full path.
# jclic_arguments INSTALL PROJECT [SEPARATOR]: the arguments after `java` that open
# PROJECT with the JClic of the install folder INSTALL, each ended by a NUL byte;
# SEPARATOR (/ unless given) joins the archive's path.
jclic_arguments() {
    local separator=${3:-/}
    printf '%s\0' -jar "$1${separator}jar${separator}jclic.jar" "$2"
}

# jclic_command_line INSTALL PROJECT: the one command line a Windows start gets for the
# same (INSTALL and PROJECT Windows paths): java and those arguments, the archive and the
# project quoted.
jclic_command_line() {
    local arguments count
    mapfile -d '' arguments < <(jclic_arguments "$1" "$2" '\')
    count=${#arguments[@]}
    printf 'java %s "%s" "%s"' "${arguments[*]:0:count-2}" "${arguments[count-2]}" "${arguments[count-1]}"
}

# expect_java_start INSTALL NAME: the next start is the stand-in java opening project NAME
# of the install folder INSTALL, in its project folder.
expect_java_start() {
    local arguments
    mapfile -d '' arguments < <(jclic_arguments "$1" "$1/jclic/$2")
    expect_next_start "$E2E_TMP/bin/java" "$1/jclic" "${arguments[@]}"
}

# expect_installer_start INSTALL PROGRAM: the next start is the installer PROGRAM of the
# install folder INSTALL, with no argument, in its own folder (install/).
expect_installer_start() {
    expect_next_start "$1/install/$2" "$1/install"
}

# make_share_install_folder DIR COUNT [OPTION...]: make_install_folder, with DIR/jclic a
# slow share, with slowshare.py's delay OPTIONs, of a folder holding COUNT projects; sets
# SHARE_SOURCE to that folder. Skips the test where FUSE cannot run.
make_share_install_folder() {
    local folder=$1/jclic count=$2 why
    make_install_folder "$1"
    shift 2
    source "$QUINTAVO_SOURCE/tests/fixtures/slowshare.sh"
    why=$(slowshare_unusable "$E2E_TMP") || fail "$why"
    [ -z "$why" ] || skip "$why"
    SHARE_SOURCE=$E2E_TMP/share-source
    mkdir -p "$SHARE_SOURCE"
    make_entries "$SHARE_SOURCE" file "$count" 'Proyecto %03d.jclic.zip'
    rmdir "$folder"
    slowshare_mount "$SHARE_SOURCE" "$folder" "$@" || fail "the slow share did not mount: $(cat "$folder.log")"
}

# now_ms: the time in milliseconds, for the figures the tests report.
now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# list_half_colours NAME WIDTH HEIGHT top|bottom: how many colours the top or the bottom
# half of the list's inside shows in snapshot NAME of the window at that size, left of
# where a scroll bar would be.
list_half_colours() {
    local x y w h top
    read -r _ x y w h < <(layout "$2" "$3" | grep '^projectList ')
    top=$((y + 4))
    [ "$4" = top ] || top=$((y + h / 2))
    convert "$E2E_TMP/$1.png" -crop "$((w / 2))x$((h / 2 - 4))+$((x + 4))+$top" +repage -format '%k' info:
}

# shows_rows WINDOW NAME [full|few]: the window is shown and its list holds rows: "full"
# rows down to its bottom half, or "few" in its top half only; takes snapshot NAME.
shows_rows() {
    local width height
    read -r width height < <(window_size "$1")
    snapshot "$1" "$2" || return 1
    [ "$(list_half_colours "$2" "$width" "$height" top)" -gt 1 ] || return 1
    case ${3:-full} in
        full) [ "$(list_half_colours "$2" "$width" "$height" bottom)" -gt 1 ] ;;
        few) [ "$(list_half_colours "$2" "$width" "$height" bottom)" = 1 ] ;;
    esac
}
