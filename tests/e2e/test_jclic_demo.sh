#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With the real Java runtime and JClic, on a pupil's fresh account (a Java user home with
# no preferences), the first arrow key opens JClic's player on the project with no
# first-run question: the launcher has answered them (the user's language, a data folder)
# as it started. A home whose language is answered keeps it and gains the folder.
# Skipped where Java or JClic is missing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/jclicplayer.sh"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/demo folder"
make_install_folder "$install"
"$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$install"
# The project the first arrow key picks: the first row.
project=$(find "$install/jclic" -maxdepth 1 -name '*.jclic.zip' -printf '%f\n' | LC_ALL=C sort -f | head -n 1)
project=${project%.jclic.zip}

# A Basque pupil: a language JClic speaks, and not the one given when it speaks none.
unset LC_ALL LC_MESSAGES
export LANG=eu_ES.UTF-8
javahome="$E2E_TMP/javahome"
mkdir "$javahome"
node="$javahome/.java/.userPrefs/edu/xtec/prefs.xml"

# first_key_opens_player: starts the launcher, presses the first arrow key, and waits for
# the player to show the project; no first-run question may come on the way.
first_key_opens_player() {
    start_launcher "$install"
    local window
    window=$(main_window) || fail "no window"
    focus_window "$window"
    press Down
    wait_player
    local expected
    expected=$(jclic_arguments "$install" "$install/jclic/$project.jclic.zip" | tr '\0' '\n')
    [ "$(tr '\0' '\n' <"/proc/$player/cmdline" | tail -n "$(wc -l <<<"$expected")")" = "$expected" ] ||
        fail "java runs with: $(tr '\0' ' ' <"/proc/$player/cmdline")"
    wait_until 60 player_title "$project" >/dev/null || fail "no player window on \"$project\"; titles: $(
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$id"; done)"
    local titles
    titles=$(for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$id"; done)
    ! grep -qiE 'Language selecion|Directorio de instalaci' <<<"$titles" || fail "JClic asked: $titles"
    import -window root "$E2E_TMP/player.png"
    [ -z "${E2E_KEEP_SCREENSHOT:-}" ] || cp "$E2E_TMP/player.png" "$E2E_KEEP_SCREENSHOT"
    expect_player_on "$project"
    close_window "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not close"
}

# entry KEY: the value the node file holds for KEY, as Java wrote or would write it.
entry() {
    sed -n "s|^  <entry key=\"$1\" value=\"\(.*\)\"/>$|\1|p" "$node"
}

first_key_opens_player
[ "$(entry language)" = eu ] || fail "language: $(cat "$node")"
[ "$(entry JClic)" = "$javahome/JClic" ] || fail "data folder: $(cat "$node")"
[ -d "$javahome/JClic" ] || fail "no data folder $javahome/JClic"

# A Catalan answer stored before stays; the missing folder is added and made.
rm -rf "$javahome/.java" "$javahome/JClic"
mkdir -p "$(dirname "$node")"
cat >"$node" <<'XML'
<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!DOCTYPE map SYSTEM "http://java.sun.com/dtd/preferences.dtd">
<map MAP_XML_VERSION="1.0">
  <entry key="language" value="ca"/>
</map>
XML
first_key_opens_player
[ "$(entry language)" = ca ] || fail "the stored language changed: $(cat "$node")"
[ "$(entry JClic)" = "$javahome/JClic" ] || fail "data folder: $(cat "$node")"
[ -d "$javahome/JClic" ] || fail "no data folder $javahome/JClic"
echo "ok"
