#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer, run silently, puts the portable folder's files into the user's
# %LOCALAPPDATA%\Programs\Quintavo with a Start-menu shortcut and an uninstall entry; the
# shortcut starts the installed launcher, which lists the demo projects. The silent
# uninstaller removes all of that and keeps a project the teacher added, in its folder.
source "$(dirname "$0")/lib.sh"
: "${QUINTAVO_SETUP:?the installer}"
: "${QUINTAVO_PORTABLE_ZIP:?the portable zip}"
for made in "$QUINTAVO_SETUP" "$QUINTAVO_PORTABLE_ZIP"; do
    [ -f "$made" ] || { echo "SKIP: $made is missing (./scripts/package-windows makes it)"; exit "$E2E_SKIP"; }
done

start_windows_desktop
use_stand_in_java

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

wine "$QUINTAVO_SETUP" /S >>"$E2E_TMP/launcher.log" 2>&1 || fail "the installer ended with code $?"
profile="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$profile/AppData/Local/Programs/Quintavo"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quintavo 1.0.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintavo'

(cd "$portable" && find . -type f | sort) >"$E2E_TMP/portable.list"
(cd "$installed" && find . -type f ! -name desinstalar.exe | sort) >"$E2E_TMP/installed.list"
diff "$E2E_TMP/portable.list" "$E2E_TMP/installed.list" >&2 || fail "the installed files differ from the portable folder's"
while read -r file; do
    cmp -s "$portable/$file" "$installed/$file" || fail "$file differs from the portable folder's"
done <"$E2E_TMP/portable.list"
[ -f "$installed/desinstalar.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
wine reg query "$uninstall_key" /v UninstallString >"$E2E_TMP/entry" 2>&1 || fail "no uninstall entry"
grep -q 'desinstalar\.exe' "$E2E_TMP/entry" || fail "the uninstall entry names no uninstaller: $(cat "$E2E_TMP/entry")"

# The shortcut starts the installed launcher: a click on the first row starts java on a
# demo project of the installed folder, in that folder.
launch_in "$E2E_TMP" wine start /wait /unix "$shortcut"
window=$(main_window) || fail "the shortcut showed no window"
read -r width height < <(window_size "$window")
read -r _ x y _ _ < <(layout "$width" "$height" | grep '^CaricaSwf ')
click_at "$window" $((x + 100)) $((y + 5))
wait_starts 1 || fail "the installed launcher started no java"
base="C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Quintavo\\"
started=$(sed -n 's/^cmdline //p' "$E2E_STARTS")
project=${started#"java -jar \"${base}jar\\jclic.jar\" \"${base}jclic\\"}
project=${project%\"}
[ -f "$portable/jclic/$project" ] || fail "java was not started on a demo project: $started"
grep -qxF "cwd ${base}jclic" "$E2E_STARTS" || fail "java did not start in the installed project folder: $(cat "$E2E_STARTS")"
close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"

# A teacher's project, then the silent uninstall. The uninstaller copies itself away and
# returns at once; it is done when it has removed itself.
: >"$installed/jclic/Mi proyecto.jclic.zip"
wine "$installed/desinstalar.exe" /S >>"$E2E_TMP/launcher.log" 2>&1 || fail "the uninstaller ended with code $?"
wait_until 60 test ! -e "$installed/desinstalar.exe" || fail "the uninstaller did not finish"
[ "$(cd "$installed" && find . -type f)" = "./jclic/Mi proyecto.jclic.zip" ] ||
    fail "the uninstaller left or removed the wrong files: $(cd "$installed" && find . -type f)"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
echo "ok"
