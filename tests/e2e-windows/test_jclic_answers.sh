#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# As it starts, the launcher answers JClic's first-run questions in the registry, where
# Java keeps a user's preferences (HKCU\Software\JavaSoft\Prefs\edu\xtec), in Java's own
# code for names and data, and makes the data folder it names; answers already stored are
# kept. The Java user home is the one a -Duser.home= in JAVA_TOOL_OPTIONS names, else the
# user's profile folder.
source "$(dirname "$0")/lib.sh"

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
: >"$install/jclic/Uno.jclic.zip"
use_stand_in_java_exe
node='HKCU\Software\JavaSoft\Prefs\edu\xtec'

# stored NAME: the REG_SZ data of value NAME in the node, as the registry holds it.
stored() {
    wine reg query "$node" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name && $2 == "REG_SZ" { sub(/^[ \t]*[^ \t]+[ \t]+REG_SZ[ \t]+/, ""); print }'
}

# Java's code for the registry, applied by hand: "\" -> "//", a capital X -> "/X"; the
# accented letter of the home's name is "/u00ed" after it.
java_code() {
    sed -e 's|\\|//|g' -e 's|\([A-Z]\)|/\1|g' <<<"$1"
}

# A pupil whose Java user home has a blank and an accent in its name.
home="$E2E_TMP/Ana María"
mkdir "$home"
export JAVA_TOOL_OPTIONS="\"-Duser.home=$(win_path "$home")\""
# The user speaks Catalan, a language JClic speaks and not the one it is given otherwise;
# Wine takes the user's language from the session's locale, made here for this test alone
# (Debian ships only C.UTF-8 ready).
language=ca
[ -f "/usr/share/i18n/locales/${language}_ES" ] || skip "no locale sources to make ${language}_ES from (package locales)"
mkdir "$E2E_TMP/locales"
localedef -i "${language}_ES" -f UTF-8 "$E2E_TMP/locales/${language}_ES.UTF-8" ||
    fail "the ${language}_ES.UTF-8 locale could not be made"
LOCPATH="$E2E_TMP/locales" LC_ALL= LC_MESSAGES= LANG="${language}_ES.UTF-8" start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 20 sh -c "[ -n \"\$(wine reg query '$node' /v /J/Clic 2>/dev/null)\" ]" ||
    fail "no data folder in the registry: $(wine reg query "$node" 2>&1 | tr -d '\r')"
expected="$(java_code "$(win_path "$E2E_TMP")")///Ana /Mar/u00eda///J/Clic"
[ "$(stored /J/Clic)" = "$expected" ] || fail "data folder stored as \"$(stored /J/Clic)\", not \"$expected\""
[ -d "$home/JClic" ] || fail "no data folder $home/JClic"
[ "$(stored language)" = "$language" ] || fail "language stored as \"$(stored language)\", not \"$language\""
echo "stored: language=$(stored language) /J/Clic=$(stored /J/Clic)"
close_through_window_manager "$window"
wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end"

# Answers stored before stay as they are: a language, and a data folder that is missing
# (made again). With no home named, the user's profile folder is the home.
wine reg add "$node" /v language /t REG_SZ /d eu /f >/dev/null
wine reg delete "$node" /v /J/Clic /f >/dev/null
unset JAVA_TOOL_OPTIONS
profile=$(wine cmd /c 'echo %USERPROFILE%' | tr -d '\r')
profile_unix=$(wine winepath -u "$profile" | tr -d '\r')
start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 20 sh -c "[ -n \"\$(wine reg query '$node' /v /J/Clic 2>/dev/null)\" ]" ||
    fail "no data folder in the registry: $(wine reg query "$node" 2>&1 | tr -d '\r')"
[ "$(stored /J/Clic)" = "$(java_code "$profile")///J/Clic" ] || fail "data folder stored as \"$(stored /J/Clic)\""
[ -d "$profile_unix/JClic" ] || fail "no data folder in $profile_unix"
[ "$(stored language)" = eu ] || fail "the stored language changed to \"$(stored language)\""
close_through_window_manager "$window"
wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end"

# A stored data folder that is gone is made again; its name stays.
rm -rf "$profile_unix/JClic"
start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 20 test -d "$profile_unix/JClic" || fail "the stored data folder was not made again"
[ "$(stored /J/Clic)" = "$(java_code "$profile")///J/Clic" ] || fail "data folder stored as \"$(stored /J/Clic)\""
close_through_window_manager "$window"
wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end"
echo "ok"
