#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI, installed silently as Group Policy and deployment tools do, puts the portable
# folder's files into Program Files\Quintavo, a Start-menu shortcut and an uninstall entry
# that names the maker, its pages and the folder; with TEACHERS=GROUP it runs icacls, as
# the system, to let that group modify jclic\ (Wine keeps no access lists, so the test
# checks that command). The installed launcher starts from the shortcut. Uninstalled
# silently, it leaves the project a teacher added and nothing else.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installs.sh"
: "${QUINTAVO_MSI:?the MSI}"
require_downloads "$QUINTAVO_MSI" "$QUINTAVO_PORTABLE_ZIP"
require_command msiinfo msitools

start_windows_desktop
use_stand_in_java_exe
stand_in_icacls
unpack_portable

mode=MSI
msi=$(win_path "$QUINTAVO_MSI")
product=$(msiinfo export "$QUINTAVO_MSI" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
folder=$(unix_path 'C:\Program Files\Quintavo')

msiinfo export "$QUINTAVO_MSI" Property | grep -qP '^SecureCustomProperties\t(.*;)?TEACHERS(;|\r?$)' ||
    fail "TEACHERS is not a secure property: a managed install would drop it"

wine msiexec /i "$msi" /qn TEACHERS=Profesores >>"$E2E_TMP/launcher.log" 2>&1 || fail "msiexec /i ended with code $?"
expect_installed "$mode" "$folder"
expect_entry_fields "$mode" "$key"
[ "$(registry_value "$key" InstallLocation)" = 'C:\Program Files\Quintavo\' ] ||
    fail "the entry's InstallLocation is $(registry_value "$key" InstallLocation)"
grep -qF 'C:\windows\system32\icacls.exe "C:\Program Files\Quintavo\jclic" /grant "Profesores:(OI)(CI)M" /L /Q' "$E2E_STARTS" ||
    fail "icacls was not run on jclic for the group: $(cat "$E2E_STARTS")"

# Windows puts an all-users package's shortcut in the common Start menu; Wine 8 resolves
# ProgramMenuFolder to the user's own even then.
menu='Microsoft\Windows\Start Menu\Programs\Quintavo 1.0.lnk'
link=$(unix_path "C:\\ProgramData\\$menu")
[ -f "$link" ] || link=$(unix_path "C:\\users\\$(id -un)\\AppData\\Roaming\\$menu")
[ -f "$link" ] || fail "no Start-menu shortcut"
run_from_shortcut "$mode" "$link" 'C:\Program Files\Quintavo'
close_launcher "$mode"

: >"$folder/jclic/Mi proyecto.jclic.zip"
wine msiexec /x "$msi" /qn >>"$E2E_TMP/launcher.log" 2>&1 || fail "msiexec /x ended with code $?"
expect_left "$mode" "$folder" "./jclic/Mi proyecto.jclic.zip"
[ ! -e "$link" ] || fail "the shortcut is still there"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry is still there"
echo "ok"
