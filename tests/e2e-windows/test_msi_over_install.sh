#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI installed again over an install a teacher has added a project to: it succeeds,
# and the folder holds the package's files and the project. Uninstalled while the
# installed launcher runs: the uninstall succeeds (at most asking for a restart), the
# launcher runs on until closed and then ends with exit code 0, and of the folder only the
# teacher's project is left, and the program that was in use.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installs.sh"
: "${QUINTAVO_MSI:?the MSI}"
require_downloads "$QUINTAVO_MSI" "$QUINTAVO_PORTABLE_ZIP"

start_windows_desktop
unpack_portable
mode="MSI over an install"
msi=$(win_path "$QUINTAVO_MSI")
folder=$(unix_path 'C:\Program Files\Quintavo')

wine msiexec /i "$msi" /qn >>"$E2E_TMP/launcher.log" 2>&1 || fail "msiexec /i ended with code $?"
project="./jclic/Mi proyecto.jclic.zip"
echo "proyecto" >"$folder/$project"
status=0
wine msiexec /i "$msi" /qn >>"$E2E_TMP/launcher.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "msiexec /i over the install ended with code $status"
expect_installed "$mode" "$folder" "${project#./}"
[ "$(cat "$folder/$project")" = proyecto ] || fail "the project changed: $(cat "$folder/$project")"

mode="MSI removed while the launcher runs"
start_launcher "$folder"
window=$(main_window) || fail "$mode: the installed launcher showed no window"
status=0
wine msiexec /x "$msi" /qn >>"$E2E_TMP/launcher.log" 2>&1 || status=$?
# 3010: done, a file in use goes at the next restart.
[ "$status" = 0 ] || [ "$status" = 3010 ] || fail "$mode: msiexec /x ended with code $status"
echo "msiexec /x ended with code $status"
kill -0 "$LAUNCHER_PID" 2>/dev/null || fail "$mode: the uninstall ended the running launcher"
xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null || fail "$mode: the launcher's window went"
close_through_window_manager "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "$mode: the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "$mode: the launcher's exit code is $EXIT_CODE"
left=$(files_in "$folder" | grep -vxF "$project" | grep -vx './quintavo.exe' || true)
[ -z "$left" ] || fail "$mode: left in the folder: $left"
# The program in use goes at the next restart on Windows (exit code 3010); Wine's
# Windows Installer leaves it where it is, and says nothing.
[ ! -e "$folder/quintavo.exe" ] || echo "quintavo.exe, in use during the uninstall, is left (exit code $status)"
echo "ok"
