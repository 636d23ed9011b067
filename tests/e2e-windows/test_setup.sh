#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip holds the launcher, the cursor, LEEME.txt and the demo projects. The
# installer, run silently, puts the same files into the user's
# %LOCALAPPDATA%\Programs\Quintavo, or with /ALLUSERS into Program Files, with a
# Start-menu shortcut and an uninstall entry; the shortcut starts the installed launcher
# on the demo projects. The silent uninstaller removes all of that and keeps a project
# the teacher added, in its folder.
source "$(dirname "$0")/lib.sh"
: "${QUINTAVO_SETUP:?the installer}"
: "${QUINTAVO_PORTABLE_ZIP:?the portable zip}"
for made in "$QUINTAVO_SETUP" "$QUINTAVO_PORTABLE_ZIP"; do
    [ -f "$made" ] || { echo "SKIP: $made is missing (./scripts/package-windows makes it)"; exit "$E2E_SKIP"; }
done

start_windows_desktop
use_stand_in_java_exe

# The files the installer should put in place: the portable folder's.
unzip -q "$QUINTAVO_PORTABLE_ZIP" -d "$E2E_TMP/zip"
portable="$E2E_TMP/zip/Quintavo"
projects=$(find "$portable/jclic" -name '*.jclic.zip' | wc -l)
[ "$projects" -ge 2 ] || fail "the portable folder holds $projects demo projects"
[ "$(cd "$portable" && find . -type f ! -path './jclic/*.jclic.zip' | sort | tr '\n' ' ')" = "./Hwarrow.cur ./LEEME.txt ./quintavo.exe " ] ||
    fail "the portable folder holds: $(cd "$portable" && find . -type f)"
# LEEME.txt: UTF-8 with a byte-order mark, CRLF line ends, and Spanish.
[ "$(head -c 3 "$portable/LEEME.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "LEEME.txt has no byte-order mark"
[ "$(grep -c $'\r$' "$portable/LEEME.txt")" = "$(wc -l <"$portable/LEEME.txt")" ] || fail "LEEME.txt has lines without CR"
grep -q 'jar\\jclic\.jar' "$portable/LEEME.txt" || fail "LEEME.txt does not say where jclic.jar goes"

(cd "$portable" && find . -type f | sort) >"$E2E_TMP/portable.list"

# install_and_remove OPTIONS INSTALLED SHORTCUT KEY: the silent installer run with
# OPTIONS puts the files into INSTALLED (a Windows path), the shortcut at SHORTCUT (a
# Windows path) and the uninstall entry under registry key KEY; the installed launcher
# runs from the shortcut; the uninstaller takes all of it away but a teacher's project.
install_and_remove() {
    local options=$1 base="$2\\" folder link entry started project mode=${1:-per user}
    folder=$(unix_path "$2")
    link=$(unix_path "$3")
    # shellcheck disable=SC2086
    wine "$QUINTAVO_SETUP" /S $options >>"$E2E_TMP/launcher.log" 2>&1 || fail "$mode: the installer ended with code $?"
    (cd "$folder" && find . -type f ! -name desinstalar.exe | sort) >"$E2E_TMP/installed.list"
    diff "$E2E_TMP/portable.list" "$E2E_TMP/installed.list" >&2 || fail "$mode: the installed files differ from the portable folder's"
    while read -r file; do
        cmp -s "$portable/$file" "$folder/$file" || fail "$mode: $file differs from the portable folder's"
    done <"$E2E_TMP/portable.list"
    [ -f "$folder/desinstalar.exe" ] || fail "$mode: no uninstaller"
    [ -f "$link" ] || fail "$mode: no Start-menu shortcut at $3"
    entry=$(wine reg query "$4" /v UninstallString 2>&1) || fail "$mode: no uninstall entry under $4"
    [[ $entry == *"\"${base}desinstalar.exe\"${options:+ $options}"* ]] || fail "$mode: the uninstall entry is $entry"

    # A click on the first row starts java on a demo project of the installed folder, in
    # that folder.
    : >"$E2E_STARTS"
    launch_in "$E2E_TMP" wine start /wait /unix "$link"
    window=$(main_window) || fail "$mode: the shortcut showed no window"
    read -r width height < <(window_size "$window")
    read -r _ x y _ _ < <(layout "$width" "$height" | grep '^CaricaSwf ')
    click_at "$window" $((x + 100)) $((y + 5))
    wait_starts 1 || fail "$mode: the installed launcher started no java"
    started=$(sed -n 's/^cmdline //p' "$E2E_STARTS")
    project=${started#"java -jar \"${base}jar\\jclic.jar\" \"${base}jclic\\"}
    project=${project%\"}
    [ -f "$portable/jclic/$project" ] || fail "$mode: java was not started on a demo project: $started"
    grep -qxF "cwd ${base}jclic" "$E2E_STARTS" || fail "$mode: java did not start in the project folder: $(cat "$E2E_STARTS")"
    close_through_window_manager "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "$mode: the launcher did not end"
    [ "$EXIT_CODE" = 0 ] || fail "$mode: exit code $EXIT_CODE"

    # The uninstaller copies itself away and returns at once; it is done when it has
    # removed itself.
    : >"$folder/jclic/Mi proyecto.jclic.zip"
    # shellcheck disable=SC2086
    wine "$folder/desinstalar.exe" /S $options >>"$E2E_TMP/launcher.log" 2>&1 || fail "$mode: the uninstaller ended with code $?"
    wait_until 60 test ! -e "$folder/desinstalar.exe" || fail "$mode: the uninstaller did not finish"
    [ -f "$folder/jclic/Mi proyecto.jclic.zip" ] || fail "$mode: the uninstaller removed the teacher's project"
    [ "$(cd "$folder" && find . -type f)" = "./jclic/Mi proyecto.jclic.zip" ] ||
        fail "$mode: the uninstaller left or removed the wrong files: $(cd "$folder" && find . -type f)"
    [ ! -e "$link" ] || fail "$mode: the shortcut is still there"
    wine reg query "$4" >/dev/null 2>&1 && fail "$mode: the uninstall entry is still there"
    rm -r "$folder"
}

# unix_path WINDOWS_PATH: where a path of drive C: lies in this test's prefix.
unix_path() {
    local path=${1#C:}
    printf '%s/drive_c%s' "$WINEPREFIX" "${path//\\//}"
}

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintavo'
menu='Microsoft\Windows\Start Menu\Programs\Quintavo 1.0.lnk'
profile="C:\\users\\$(id -un)"
install_and_remove "" "$profile\\AppData\\Local\\Programs\\Quintavo" "$profile\\AppData\\Roaming\\$menu" "HKCU\\$uninstall_key"
# Wine runs programs as an administrator.
install_and_remove /ALLUSERS 'C:\Program Files\Quintavo' "C:\\ProgramData\\$menu" "HKLM\\$uninstall_key"
echo "ok"
