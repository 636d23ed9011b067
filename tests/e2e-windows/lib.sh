# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Windows end-to-end tests: the Linux tests' helpers (a private X display,
# waiting, pixel checks, the expected layout), with the launcher run under Wine from a
# temp install folder whose path holds blanks and an accented letter, and stand-in
# Windows programs that record how they were started. Each test runs its own copy of the
# run's Wine prefix, so it has a wineserver of its own and tests can run side by side.
#
# Environment: QUINTAVO_EXE (quintavo.exe), QUINTAVO_SOURCE (the repository), E2E_STANDIN
# (the recording stand-in), E2E_WINE_PREFIX (the run's Wine prefix, made here once when
# missing).
: "${E2E_STANDIN:?the stand-in program}"
: "${E2E_WINE_PREFIX:?the run Wine prefix}"

# A test that cannot run here says so, and CTest reports it as skipped.
E2E_SKIP=77
for tool in wine wineboot wineserver; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (package wine)"; exit "$E2E_SKIP"; }
done

source "$QUINTAVO_SOURCE/tests/e2e/lib.sh"
# The launcher is a Windows program; the rest of the Linux tests' helpers serve as they
# are. Those that work otherwise here are named for what they do.
E2E_RUNNER=(wine)
E2E_LAUNCHER_FILE=quintavo.exe

E2E_INSTALL="$E2E_TMP/Aula de música"

export WINEDEBUG=-all
# No prompt to install Mono or Gecko, and no menu entries or file associations made
# outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# windows_cleanup: ends this test's wineserver and every program under it, then the rest.
windows_cleanup() {
    [ ! -d "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    e2e_cleanup
}
trap windows_cleanup EXIT

# win_path PATH: the Windows name of a Unix path (drive Z: is the root).
win_path() {
    printf 'Z:%s' "${1//\//\\}"
}

# make_run_prefix: the run's prefix, made once by the script CTest runs Windows programs
# with, then set to show windows on the X display, and left alone once every Wine program
# in it has ended. Tests that start together wait for the one that makes it.
make_run_prefix() {
    (
        flock 9
        if [ ! -f "$E2E_WINE_PREFIX/.e2e-ready" ]; then
            QUINTAVO_WINE_LINGER=0 DISPLAY= "$QUINTAVO_SOURCE/cmake/wine-run.sh" "$E2E_WINE_PREFIX" cmd /c exit \
                >/dev/null 2>&1 || fail "no Wine prefix could be made"
            WINEPREFIX="$E2E_WINE_PREFIX" wine reg delete 'HKCU\Software\Wine\Drivers' /v Graphics /f >/dev/null 2>&1 || true
            WINEPREFIX="$E2E_WINE_PREFIX" wineserver -w
            touch "$E2E_WINE_PREFIX/.e2e-ready"
        fi
    ) 9>"$E2E_WINE_PREFIX.e2e-lock"
}

# use_test_prefix: this test's prefix, linked file by file to the run's. Wine replaces its
# registry files whole when it saves them, and those are copied; the note of where the
# run's Wine server kept its sockets is left out.
use_test_prefix() {
    make_run_prefix
    export WINEPREFIX="$E2E_TMP/prefix"
    cp -al "$E2E_WINE_PREFIX" "$WINEPREFIX"
    rm -f "$WINEPREFIX/wineserver"
    local registry
    for registry in "$E2E_WINE_PREFIX"/*.reg; do cp --remove-destination "$registry" "$WINEPREFIX/"; done
}

# start_windows_desktop [GEOMETRY]: a private display with openbox, and this test's prefix.
start_windows_desktop() {
    start_display "${1:-1280x1024x24}"
    run_window_manager
    xdotool mousemove 0 0
    use_test_prefix
}

# hide PATH: gives the file Windows' hidden attribute.
hide() {
    wine attrib +h "$(win_path "$1")" >/dev/null
}

# record_starts: stand-ins append their records to $E2E_STARTS.
record_starts() {
    export E2E_STARTS="$E2E_TMP/starts"
    [ -e "$E2E_STARTS" ] || : >"$E2E_STARTS"
    export E2E_STARTS_FILE
    E2E_STARTS_FILE=$(win_path "$E2E_STARTS")
}

# use_stand_in_java_exe: a recording java.exe, found through Wine's search path.
use_stand_in_java_exe() {
    record_starts
    mkdir -p "$E2E_TMP/bin"
    cp "$E2E_STANDIN" "$E2E_TMP/bin/java.exe"
    export WINEPATH
    WINEPATH=$(win_path "$E2E_TMP/bin")
}

# open_first_demo_through_the_shell: a demo install folder (tools/makedemo, with the HTML5
# player) in $E2E_INSTALL, no java.exe anywhere, and a recording stand-in registered as
# this prefix's handler of http addresses, where Wine's browser is otherwise; the launcher
# started and focused, and its first project chosen with the keyboard. Sets WINDOW and
# PAGE_URL to the address the shell's "open" gave the handler.
open_first_demo_through_the_shell() {
    make_install_folder "$E2E_INSTALL"
    "$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$E2E_INSTALL" 2>/dev/null
    record_starts
    mkdir -p "$E2E_TMP/opener"
    cp "$E2E_STANDIN" "$E2E_TMP/opener/browser.exe"
    local opener line
    opener=$(win_path "$E2E_TMP/opener/browser.exe")
    wine reg add 'HKCR\http\shell\open\command' /ve /d "\"$opener\" \"%1\"" /f >/dev/null ||
        fail "the http handler could not be registered"
    start_launcher "$E2E_INSTALL"
    WINDOW=$(main_window) || fail "no window"
    focus_window "$WINDOW"
    press Down
    wait_starts 1 20 || fail "the shell opened nothing"
    line=$(sed -n 's/^cmdline //p' "$E2E_STARTS")
    [[ $line =~ ^\"[^\"]*browser\.exe\"\ \"(http://127\.0\.0\.1:[0-9]+/[0-9a-f]{32}/)\"$ ]] ||
        fail "the http handler got: $line"
    PAGE_URL=${BASH_REMATCH[1]}
}

# stand_in_installer_exes DIR: recording stand-ins for the three installers in DIR/install.
stand_in_installer_exes() {
    record_starts
    mkdir -p "$1/install"
    local program
    for program in java_xp.exe jre-1_5_0_20-windows-i586-p-s.exe jclicauthor.exe; do
        cp "$E2E_STANDIN" "$1/install/$program"
    done
}

# close_through_window_manager WINDOW: asks the window to close through openbox, as Wine
# maps the launcher's windows to X windows of its own.
close_through_window_manager() {
    wmctrl -i -c "$1"
}

# windows_start_text PROGRAM COMMAND_LINE CWD: the record of a start of PROGRAM (Windows
# path) with exactly COMMAND_LINE, in CWD (Windows path), shown normally.
windows_start_text() {
    printf 'program %s\ncmdline %s\ncwd %s\nshow 1' "$1" "$2" "$3"
}

# expect_java_exe_start INSTALL NAME: the next start is the stand-in java opening project
# NAME of the install folder INSTALL, with the five-piece command line, in the project
# folder.
expect_java_exe_start() {
    local base java
    base=$(win_path "$1")
    java=$(win_path "$E2E_TMP/bin/java.exe")
    expect_next_record "$(windows_start_text "$java" "$(jclic_command_line "$base" "$base\\jclic\\$2")" \
        "$base\\jclic")" "$java"
}

# expect_installer_exe_start INSTALL PROGRAM: the next start is the installer PROGRAM of
# the install folder INSTALL, its quoted full path alone, in its own folder.
expect_installer_exe_start() {
    local base
    base="$(win_path "$1")\\"
    expect_next_record "$(windows_start_text "${base}install\\$2" "\"${base}install\\$2\"" "${base}install")" \
        "${base}install\\$2"
}

# stand_ins_gone: no stand-in of this test's prefix is running (Wine shows a Windows
# program's command line as its process's).
stand_ins_gone() {
    local pid
    for pid in $(pgrep -u "$(id -u)" .); do
        grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null || continue
        tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qE '^java |\\install\\' && return 1
    done
    return 0
}

# wait_stand_ins_ended [SECONDS]: every stand-in the launcher started has ended, so that
# every record of a start made so far is complete.
wait_stand_ins_ended() {
    wait_until "${1:-20}" stand_ins_gone
}

# stand_in_icacls: a recording icacls.exe in this test's system folder, run in place of
# Wine's own, which sets no access list (Wine keeps none).
stand_in_icacls() {
    stand_in_system_program icacls.exe
}

# stand_in_netsh: a recording netsh.exe, run in place of Wine's, which has no firewall.
stand_in_netsh() {
    stand_in_system_program netsh.exe
}

# stand_in_system_program NAME: a recording NAME in this test's system folder, run in
# place of Wine's own.
stand_in_system_program() {
    record_starts
    local program="$WINEPREFIX/drive_c/windows/system32/$1"
    # The prefix's files are links to the run's: this one is replaced, not written through.
    rm -f "$program"
    cp "$E2E_STANDIN" "$program"
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$1=n"
}

# screen_reader_reads NUMBERS COUNT: a screen reader (E2E_SCREENREADER) reads exactly the
# projects "Proyecto N.jclic.zip" of NUMBERS, in that order, in the list, and COUNT in the
# banner.
screen_reader_reads() {
    local want='33 <Proyectos>' n read
    for n in $1; do want+=" <Proyecto $n.jclic.zip>"; done
    read=$(wine "$E2E_SCREENREADER" --read-only 2>/dev/null | tr -d '\r') || return 1
    grep -qxF "$want" <<<"$read" && grep -qxF "41 <$2 PROYECTOS>" <<<"$read"
}

# other_windows WINDOW: the windows showing on the display besides WINDOW, one id a line,
# but for the 1 x 1 window Wine keeps mapped for the program: a box is larger.
other_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name .); do
        [ "$id" = "$1" ] || xwininfo -id "$id" |
            awk -v id="$id" '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { if (w > 1 && h > 1) print id }'
    done
}

# expect_no_other_window WINDOW: nothing shows besides WINDOW (no box, say).
expect_no_other_window() {
    local others
    others=$(other_windows "$1")
    [ -z "$others" ] || fail "another window shows: $(for id in $others; do xdotool getwindowname "$id"; done)"
}
