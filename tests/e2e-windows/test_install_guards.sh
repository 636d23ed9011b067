#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What keeps a pupil's account away from SYSTEM and from the projects folder, as far as
# Wine shows it (it keeps no access lists and has no firewall: stand-ins record what icacls
# and netsh are asked to do; what only Windows enforces is checked on Windows itself):
#  - the MSI's tables: the folder's access list and the teachers' grant at the first
#    install alone, the grant only by an administrator, so a repair started by anybody
#    grants nothing (a repair with a group of its own runs no icacls); a launch condition that refuses a TEACHERS holding a double quote;
#    the firewall rule on JClic's port added at install and removed at uninstall;
#  - a group holding a double quote or a control character stops the setup (87) and the
#    MSI, having installed nothing and run no icacls;
#  - the setup for every user refuses a folder someone made beforehand (5) and a jclic that
#    is a link (681, which Unix's 8-bit exit status shows as 169), installing nothing;
#  - the setup and the MSI for every user give the folder its own access list and block
#    TCP port 5872; their uninstallers remove the rule;
#  - the uninstaller deletes nothing through a jclic that is a link; its copy of itself
#    runs from a folder made for it in the temp folder, never from a name of the temp
#    folder itself, and is left to go at the next restart.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installs.sh"
: "${QUINTAVO_SETUP:?the setup}"
: "${QUINTAVO_MSI:?the MSI}"
require_downloads "$QUINTAVO_SETUP" "$QUINTAVO_MSI" "$QUINTAVO_PORTABLE_ZIP"
require_command msiinfo msitools

start_windows_desktop
stand_in_icacls
stand_in_netsh

folder=$(unix_path 'C:\Program Files\Quintavo')
protect='cmdline "C:\windows\system32\icacls.exe" "C:\Program Files\Quintavo" /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX /L /Q'
rule='name="Quintavo: JClic 5872" dir=in'
block="advfirewall firewall add rule $rule action=block protocol=TCP localport=5872"
unblock="advfirewall firewall delete rule $rule protocol=TCP localport=5872"

# table NAME: the MSI's table NAME as msiinfo exports it, without its three heading lines.
table() {
    msiinfo export "$QUINTAVO_MSI" "$1" | tr -d '\r' | tail -n +4
}

# The MSI's tables. The actions that change rights run as the system (deferred, not
# impersonated: type 50 + 0x400 + 0x800 = 3122), at the first install alone; the grant
# only for an administrator. A repair runs with Installed set, so none of them runs then.
while IFS=$'\t' read -r action want; do
    got=$(table InstallExecuteSequence | awk -F'\t' -v a="$action" '$1 == a { print $2 }')
    [ "$got" = "$want" ] || fail "MSI: $action runs on '$got', not '$want'"
done <<'SEQUENCE'
OwnFolder	NOT Installed
ResetFolder	NOT Installed
ProtectFolder	NOT Installed
GrantTeachers	TEACHERS AND NOT Installed AND AdminUser
BlockJClicPort	NOT Installed
UnblockJClicPort	REMOVE="ALL"
SEQUENCE
while IFS=$'\t' read -r action type target; do
    row=$(table CustomAction | awk -F'\t' -v a="$action" '$1 == a')
    [ "$(cut -f2 <<<"$row")" = "$type" ] || fail "MSI: $action is of type $(cut -f2 <<<"$row"), not $type"
    [ "$(cut -f4 <<<"$row")" = "$target" ] || fail "MSI: $action runs '$(cut -f4 <<<"$row")'"
done <<TYPES
GrantTeachers	3122	"[INSTALLDIR]jclic" /grant "[TEACHERS]:(OI)(CI)M" /L /Q
ProtectFolder	3122	"[INSTALLDIR]." /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX /L /Q
BlockJClicPort	3186	$block
UnblockJClicPort	3186	$unblock
TYPES
table LaunchCondition | grep -qxF $'NOT (TEACHERS >< QUOTE)\tEl grupo de profesores (TEACHERS) no puede llevar comillas: [TEACHERS]' ||
    fail "MSI: no launch condition refuses a quote in TEACHERS: $(table LaunchCondition)"
[ "$(table Property | awk -F'\t' '$1 == "QUOTE" { print $2 }')" = '"' ] || fail "MSI: QUOTE is not a double quote"

# expect_nothing_done MODE: nothing installed, icacls never run.
expect_nothing_done() {
    [ ! -e "$folder" ] || fail "$1: something was installed: $(files_in "$folder" | tr '\n' ' ')"
    ! grep -q icacls "$E2E_STARTS" || fail "$1: icacls ran: $(cat "$E2E_STARTS")"
}

# A group that would end icacls' argument early, or holds a control character. (Wine
# quotes an argument with a blank whole, which the setup's options then do not see.)
for group in 'Profesores"' 'Profe"sores' $'Profe\001sores' $'Profe\x7fsores'; do
    code=0
    wine "$QUINTAVO_SETUP" /S "/TEACHERS=$group" >>"$E2E_TMP/launcher.log" 2>&1 || code=$?
    [ "$code" = 87 ] || fail "setup: the group $(printf %q "$group") ended with code $code, not 87"
    expect_nothing_done "setup, the group $(printf %q "$group")"
done
# Wine's msiexec reads every double quote on its command line as quoting, so the group
# comes in through the package's own table, where the condition reads it just the same.
cp "$QUINTAVO_MSI" "$E2E_TMP/quoted.msi"
msibuild "$E2E_TMP/quoted.msi" -q "INSERT INTO \`Property\` (\`Property\`, \`Value\`) VALUES ('TEACHERS', 'Profe\"sores')"
code=0
wine msiexec /i "$(win_path "$E2E_TMP/quoted.msi")" /qn >>"$E2E_TMP/launcher.log" 2>&1 || code=$?
[ "$code" = $((1603 % 256)) ] || fail "MSI: a group with a quote ended with code $code, not 1603"
expect_nothing_done "MSI, a group with a quote"

# A folder someone made beforehand, and a jclic that points elsewhere.
mkdir -p "$folder" "$E2E_TMP/elsewhere"
code=0
wine "$QUINTAVO_SETUP" /S >>"$E2E_TMP/launcher.log" 2>&1 || code=$?
[ "$code" = 5 ] || fail "setup: a folder made beforehand ended with code $code, not 5"
ln -s "$E2E_TMP/elsewhere" "$folder/jclic"
code=0
wine "$QUINTAVO_SETUP" /S >>"$E2E_TMP/launcher.log" 2>&1 || code=$?
[ "$code" = $((681 % 256)) ] || fail "setup: a jclic that is a link ended with code $code, not 681"
[ -z "$(ls -A "$E2E_TMP/elsewhere")" ] || fail "setup: wrote through the link: $(ls "$E2E_TMP/elsewhere")"
rm "$folder/jclic"
rmdir "$folder"
expect_nothing_done "setup, a folder made beforehand"

# starts_of PROGRAM: the recorded command lines of PROGRAM (its file name), one a line.
starts_of() {
    awk -v p="$1" '/^program / { mine = index($0, "\\" p) > 0 } mine && /^cmdline / { print }' "$E2E_STARTS"
}

# For every user: the setup, then its uninstaller.
wine "$QUINTAVO_SETUP" /S >>"$E2E_TMP/launcher.log" 2>&1 || fail "setup: ended with code $?"
starts_of icacls.exe | grep -qxF "$protect" || fail "setup: the folder got no access list of its own: $(cat "$E2E_STARTS")"
starts_of netsh.exe | grep -qxF "cmdline \"C:\\windows\\system32\\netsh.exe\" $block" ||
    fail "setup: port 5872 was not blocked: $(cat "$E2E_STARTS")"
temp=$(unix_path "$(wine cmd /c echo %TEMP% | tr -d '\r')")
# jclic made a link to a folder that holds the demo projects: the uninstaller deletes
# nothing through it.
mv "$folder/jclic" "$E2E_TMP/linked"
ln -s "$E2E_TMP/linked" "$folder/jclic"
demos=$(ls "$E2E_TMP/linked")
: >"$E2E_STARTS"
wine "$folder/desinstalar.exe" /S >>"$E2E_TMP/launcher.log" 2>&1 || fail "uninstaller: ended with code $?"
starts_of netsh.exe | grep -qxF "cmdline \"C:\\windows\\system32\\netsh.exe\" $unblock" ||
    fail "uninstaller: the firewall rule was not removed: $(cat "$E2E_STARTS")"
[ "$(ls "$E2E_TMP/linked")" = "$demos" ] || fail "uninstaller: deleted through the link: $(ls "$E2E_TMP/linked")"
wait_until 30 test ! -e "$folder/desinstalar.exe" || fail "uninstaller: its file stayed"
[ "$(ls -A "$folder")" = jclic ] || fail "uninstaller: left in the folder: $(ls -A "$folder")"
rm "$folder/jclic"
rmdir "$folder"
copies=$(cd "$temp" && find . -name '*.exe' | sort)
[ "$(wc -l <<<"$copies")" = 1 ] && [[ $copies == ./quintavo-*/desinstalar.exe ]] ||
    fail "uninstaller: its copy is not alone in a folder of its own in the temp folder: $copies"
copy=${copies#./}
# pending_removal: Windows is asked to remove the copy at the next restart.
pending_removal() {
    wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null |
        grep -qF "\\${copy//\//\\}"
}
wait_until 30 pending_removal || fail "uninstaller: its copy is not left to go at the next restart"

# For every user: the MSI, then its removal.
: >"$E2E_STARTS"
msi=$(win_path "$QUINTAVO_MSI")
wine msiexec /i "$msi" /qn >>"$E2E_TMP/launcher.log" 2>&1 || fail "MSI: msiexec /i ended with code $?"
# Windows Installer puts the program on the line unquoted.
msi_protect="cmdline C:\\windows\\system32\\icacls.exe \"C:\\Program Files\\Quintavo\\.\"${protect#*Quintavo\"}"
starts_of icacls.exe | grep -qxF "$msi_protect" || fail "MSI: the folder got no access list of its own: $(cat "$E2E_STARTS")"
starts_of icacls.exe | grep -qxF 'cmdline C:\windows\system32\icacls.exe "C:\Program Files\Quintavo\." /setowner *S-1-5-32-544 /T /L /Q' ||
    fail "MSI: the folder was not made the Administrators': $(cat "$E2E_STARTS")"
starts_of netsh.exe | grep -qxF "cmdline C:\\windows\\system32\\netsh.exe $block" ||
    fail "MSI: port 5872 was not blocked: $(cat "$E2E_STARTS")"
# A repair, which any user may start, with a group of its choosing: no right changes.
# (Wine's msiexec takes no /f; the same repair is asked for through REINSTALL.)
: >"$E2E_STARTS"
wine msiexec /i "$msi" /qn REINSTALL=ALL REINSTALLMODE=vomus TEACHERS=Todos >>"$E2E_TMP/launcher.log" 2>&1 ||
    fail "MSI: the repair ended with code $?"
! grep -q icacls "$E2E_STARTS" || fail "MSI: the repair ran icacls: $(cat "$E2E_STARTS")"
: >"$E2E_STARTS"
wine msiexec /x "$msi" /qn >>"$E2E_TMP/launcher.log" 2>&1 || fail "MSI: msiexec /x ended with code $?"
starts_of netsh.exe | grep -qxF "cmdline C:\\windows\\system32\\netsh.exe $unblock" ||
    fail "MSI: the firewall rule was not removed: $(cat "$E2E_STARTS")"
! grep -q icacls "$E2E_STARTS" || fail "MSI: the removal ran icacls: $(cat "$E2E_STARTS")"
echo "ok"
