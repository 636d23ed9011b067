# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests of the setup and the MSI: the downloads, the files the portable
# folder holds, where a Windows path of drive C: lies, and the installed launcher started
# from its shortcut. Sourced after lib.sh.
#
# Environment: QUINTAVO_PORTABLE_ZIP (the portable zip), which the installs are checked
# against.
: "${QUINTAVO_PORTABLE_ZIP:?the portable zip}"

# require_downloads FILE...: skips the test unless ./scripts/package-windows made them.
require_downloads() {
    local made
    for made in "$@"; do
        [ -f "$made" ] || { echo "SKIP: $made is missing (./scripts/package-windows makes it)"; exit "$E2E_SKIP"; }
    done
}

# unpack_portable: the portable folder's files, in $PORTABLE, listed in $E2E_TMP/portable.list.
unpack_portable() {
    unzip -q "$QUINTAVO_PORTABLE_ZIP" -d "$E2E_TMP/zip"
    PORTABLE="$E2E_TMP/zip/Quintavo"
    (cd "$PORTABLE" && find . -type f | sort) >"$E2E_TMP/portable.list"
}

# unix_path WINDOWS_PATH: where a path of drive C: lies in this test's prefix.
unix_path() {
    local path=${1#C:}
    printf '%s/drive_c%s' "$WINEPREFIX" "${path//\\//}"
}

# files_in FOLDER: the files below FOLDER, sorted, one a line, as ./NAME.
files_in() {
    (cd "$1" && find . -type f | sort)
}

# expect_installed MODE FOLDER [NAME...]: FOLDER holds the portable folder's files, the same
# to the byte, and besides them exactly the NAMEs given.
expect_installed() {
    local mode=$1 folder=$2 file
    shift 2
    { cat "$E2E_TMP/portable.list"; for file in "$@"; do echo "./$file"; done; } | sort >"$E2E_TMP/expected.list"
    files_in "$folder" | diff "$E2E_TMP/expected.list" - >&2 || fail "$mode: the installed files are not the expected ones"
    while read -r file; do
        cmp -s "$PORTABLE/$file" "$folder/$file" || fail "$mode: $file differs from the portable folder's"
    done <"$E2E_TMP/portable.list"
}

# expect_left MODE FOLDER [NAME...]: FOLDER holds exactly the files NAME (./jclic/x...).
expect_left() {
    local mode=$1 folder=$2 left
    shift 2
    left=$(files_in "$folder" | tr '\n' ' ')
    [ "$left" = "$(printf '%s ' "$@")" ] || fail "$mode: left in the folder: $left"
}

# run_from_shortcut MODE LINK FOLDER: the shortcut LINK (a Unix path) starts the launcher
# installed in FOLDER (a Windows path), whose window shows; a click on its first row starts
# java on a demo project of that folder, in its jclic folder (jar\jclic.jar put there for
# the click). Leaves the launcher running,
# its window in WINDOW.
run_from_shortcut() {
    local mode=$1 base="$3\\" started prefix project archive
    : >"$E2E_STARTS"
    # JClic's archive, as a school with Java puts it there: without it the launcher would
    # open the project in the installed HTML5 player. Taken away again once java started,
    # as nothing installed it.
    archive="$(winepath -u "${base}jar")/jclic.jar"
    mkdir -p "$(dirname "$archive")" && : >"$archive"
    launch_in "$E2E_TMP" wine start /wait /unix "$2"
    WINDOW=$(main_window) || fail "$mode: the shortcut showed no window"
    read -r width height < <(window_size "$WINDOW")
    read -r _ x y _ _ < <(layout "$width" "$height" | grep '^projectList ')
    click_at "$WINDOW" $((x + 100)) $((y + 5))
    wait_starts 1 || fail "$mode: the installed launcher started no java"
    started=$(sed -n 's/^cmdline //p' "$E2E_STARTS")
    prefix=$(jclic_command_line "$3" "${base}jclic\\")
    project=${started#"${prefix%\"}"}
    project=${project%\"}
    [ -f "$PORTABLE/jclic/$project" ] || fail "$mode: java was not started on a demo project: $started"
    grep -qxF "cwd ${base}jclic" "$E2E_STARTS" || fail "$mode: java did not start in the project folder: $(cat "$E2E_STARTS")"
    rm -r "$(dirname "$archive")"
}

# close_launcher MODE: closes the window run_from_shortcut left open; the launcher ends well.
close_launcher() {
    close_through_window_manager "$WINDOW"
    wait_exit "$LAUNCHER_PID" 20 || fail "$1: the launcher did not end"
    [ "$EXIT_CODE" = 0 ] || fail "$1: the launcher's exit code is $EXIT_CODE"
}

# registry_value KEY NAME: the data of value NAME under registry key KEY.
registry_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 \{4\}REG_[A-Z_]* \{4\}//p"
}

# expect_entry_fields MODE KEY: the uninstall entry KEY names the maker, its web pages and
# the package's version, and keeps Windows from offering to change or repair it.
expect_entry_fields() {
    local mode=$1 key=$2 name want got
    while read -r name want; do
        got=$(registry_value "$key" "$name")
        [ "$got" = "$want" ] || fail "$mode: the uninstall entry's $name is '$got', not '$want'"
    done <<'FIELDS'
DisplayName Quintavo 1.0
DisplayVersion 1.0.0
Publisher Quintavo
URLInfoAbout https://www.quintavo.es
HelpLink https://www.quintavo.es/ayuda
NoModify 0x1
NoRepair 0x1
FIELDS
    [ -n "$(registry_value "$key" EstimatedSize)" ] || fail "$mode: the uninstall entry has no EstimatedSize"
}
