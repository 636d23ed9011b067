#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip holds the launcher, the cursor, LEEME.txt, the demo projects and JClic's
# HTML5 player. The
# setup, run silently by an administrator (under Wine every user is one, and NSIS's
# UserInfo says "Admin"), installs them for the whole machine into Program Files, with the
# all-users shortcut and uninstall entry, and with /TEACHERS=GROUP runs icacls to let that
# group modify jclic\; with /CURRENTUSER, for the user alone. Either uninstaller, run with
# /S alone, removes its own install and entry and has done so when it returns, keeping a
# teacher's project; while the launcher runs it removes nothing and ends with code 32.
# Installing again keeps what the teacher changed: a demo project deleted, LEEME.txt edited.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installs.sh"
: "${QUINTAVO_SETUP:?the setup}"
require_downloads "$QUINTAVO_SETUP" "$QUINTAVO_PORTABLE_ZIP"

start_windows_desktop
use_stand_in_java_exe
stand_in_icacls
unpack_portable

projects=$(find "$PORTABLE/jclic" -name '*.jclic.zip' | wc -l)
[ "$projects" -ge 2 ] || fail "the portable folder holds $projects demo projects"
[ "$(cd "$PORTABLE" && find . -type f ! -path './jclic/*.jclic.zip' ! -path './player/*' | sort | tr '\n' ' ')" = "./Hwarrow.cur ./LEEME.txt ./quintavo.exe " ] ||
    fail "the portable folder holds: $(cd "$PORTABLE" && find . -type f)"
# JClic's HTML5 player, as kept in the sources, with its licences.
diff -r "$QUINTAVO_SOURCE/packaging/player" "$PORTABLE/player" >/dev/null ||
    fail "the portable folder's player/ is not packaging/player: $(ls "$PORTABLE/player")"
# LEEME.txt: UTF-8 with a byte-order mark, CRLF line ends, and Spanish.
[ "$(head -c 3 "$PORTABLE/LEEME.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "LEEME.txt has no byte-order mark"
[ "$(grep -c $'\r$' "$PORTABLE/LEEME.txt")" = "$(wc -l <"$PORTABLE/LEEME.txt")" ] || fail "LEEME.txt has lines without CR"
grep -q 'jar\\jclic\.jar' "$PORTABLE/LEEME.txt" || fail "LEEME.txt does not say where jclic.jar goes"

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintavo'
menu='Microsoft\Windows\Start Menu\Programs\Quintavo 1.0.lnk'
profile="C:\\users\\$(id -un)"
installed_by_setup=(desinstalar.exe desinstalar.ini)

# setup MODE EXPECTED_CODE OPTION...: runs the setup silently with OPTIONs.
setup() {
    local mode=$1 want=$2 code=0
    shift 2
    wine "$QUINTAVO_SETUP" /S "$@" >>"$E2E_TMP/launcher.log" 2>&1 || code=$?
    [ "$code" = "$want" ] || fail "$mode: the setup ended with code $code, not $want"
}

# uninstall MODE FOLDER EXPECTED_CODE: runs FOLDER's uninstaller with /S alone.
uninstall() {
    local code=0
    wine "$2/desinstalar.exe" /S >>"$E2E_TMP/launcher.log" 2>&1 || code=$?
    [ "$code" = "$3" ] || fail "$1: the uninstaller ended with code $code, not $3"
}

# expect_removed MODE FOLDER LINK KEY LEFT...: when the uninstaller has returned, the
# shortcut LINK and the uninstall entry KEY are gone and FOLDER holds only the files LEFT
# and the uninstaller, which goes with the folder once it has ended.
expect_removed() {
    local mode=$1 folder=$2 link=$3 key=$4
    shift 4
    [ ! -e "$link" ] || fail "$mode: the shortcut is still there"
    ! wine reg query "$key" >/dev/null 2>&1 || fail "$mode: the uninstall entry is still there"
    files_in "$folder" | grep -vx ./desinstalar.exe >"$E2E_TMP/left.list" || true
    [ "$(tr '\n' ' ' <"$E2E_TMP/left.list")" = "$(printf '%s ' "$@")" ] ||
        fail "$mode: when the uninstaller returned, the folder held: $(files_in "$folder" | tr '\n' ' ')"
    wait_until 30 test ! -e "$folder/desinstalar.exe" || fail "$mode: the uninstaller's file stayed"
    expect_left "$mode" "$folder" "$@"
}

# For the whole machine: an administrator's silent install, with the teachers' group.
mode="for every user"
folder=$(unix_path 'C:\Program Files\Quintavo')
link=$(unix_path "C:\\ProgramData\\$menu")
key="HKLM\\$uninstall_key"
setup "$mode" 0 /TEACHERS=Profesores
expect_installed "$mode" "$folder" "${installed_by_setup[@]}"
[ -f "$link" ] || fail "$mode: no all-users Start-menu shortcut"
expect_entry_fields "$mode" "$key"
[ "$(registry_value "$key" QuietUninstallString)" = '"C:\Program Files\Quintavo\desinstalar.exe" /S' ] ||
    fail "$mode: the quiet uninstall string is $(registry_value "$key" QuietUninstallString)"
! wine reg query "HKCU\\$uninstall_key" >/dev/null 2>&1 || fail "$mode: an uninstall entry for the user too"
grep -qxF 'cmdline "C:\windows\system32\icacls.exe" "C:\Program Files\Quintavo\jclic" /grant "Profesores:(OI)(CI)M" /L /Q' "$E2E_STARTS" ||
    fail "$mode: icacls was not run on jclic for the group: $(cat "$E2E_STARTS")"
run_from_shortcut "$mode" "$link" 'C:\Program Files\Quintavo'
close_launcher "$mode"
: >"$folder/jclic/Mi proyecto.jclic.zip"
uninstall "$mode" "$folder" 0
expect_removed "$mode" "$folder" "$link" "$key" "./jclic/Mi proyecto.jclic.zip"
rm -r "$folder"

# Options that contradict each other change nothing.
setup "both scopes" 87 /ALLUSERS /CURRENTUSER
[ ! -e "$folder" ] || fail "/ALLUSERS /CURRENTUSER installed something"
setup "/TEACHERS for the user alone" 87 /CURRENTUSER /TEACHERS=Profesores

# For the user alone, then again over a teacher's changes.
mode="for the current user"
folder=$(unix_path "$profile\\AppData\\Local\\Programs\\Quintavo")
link=$(unix_path "$profile\\AppData\\Roaming\\$menu")
key="HKCU\\$uninstall_key"
setup "$mode" 0 /CURRENTUSER
expect_installed "$mode" "$folder" "${installed_by_setup[@]}"
[ -f "$link" ] || fail "$mode: no Start-menu shortcut for the user"
expect_entry_fields "$mode" "$key"
! wine reg query "HKLM\\$uninstall_key" >/dev/null 2>&1 || fail "$mode: an uninstall entry for every user"

# The launcher open: neither the uninstaller nor the setup touches the install.
run_from_shortcut "$mode" "$link" "$profile\\AppData\\Local\\Programs\\Quintavo"
uninstall "$mode, the launcher open" "$folder" 32
setup "$mode, the launcher open" 32 /CURRENTUSER
expect_installed "$mode, the launcher open" "$folder" "${installed_by_setup[@]}"
wine reg query "$key" >/dev/null 2>&1 || fail "$mode: the uninstaller removed the entry while the launcher was open"
close_launcher "$mode"

# A demo project deleted stays deleted, an edited LEEME.txt stays as edited, and the
# uninstaller keeps the edited LEEME.txt too.
deleted=$(cd "$folder/jclic" && ls | head -n 1)
rm "$folder/jclic/$deleted"
printf 'Proyectos de 3.º: los del aula 2.\r\n' >>"$folder/LEEME.txt"
cp "$folder/LEEME.txt" "$E2E_TMP/edited.txt"
setup "$mode, again" 0 /CURRENTUSER
[ ! -e "$folder/jclic/$deleted" ] || fail "installing again put back the deleted demo project $deleted"
cmp -s "$folder/LEEME.txt" "$E2E_TMP/edited.txt" || fail "installing again replaced the edited LEEME.txt"
[ "$(find "$folder/jclic" -type f | wc -l)" = $((projects - 1)) ] || fail "installing again left out other demo projects"
: >"$folder/jclic/Mi proyecto.jclic.zip"
uninstall "$mode" "$folder" 0
expect_removed "$mode" "$folder" "$link" "$key" ./LEEME.txt "./jclic/Mi proyecto.jclic.zip"
echo "ok"
