# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests that start the real JClic player, after lib.sh: they skip where
# java or JClic is missing, and run in a network of their own where the machine allows
# one, and skip where neither that nor its port is to be had.
jclic_jar=/usr/share/java/jclic.jar
require_command java default-jre
[ -e "$jclic_jar" ] || skip "$jclic_jar is missing (package jclic)"

# A player anywhere on the machine holds port 5872, and a second one hands its project
# over to it and ends. The test therefore starts again, before it has started anything,
# in a network namespace of its own with only its loopback up: as root, or in a user
# namespace of its own where the system lets users make one.
if [ -z "${E2E_OWN_NETWORK:-}" ] && command -v unshare >/dev/null && command -v ip >/dev/null; then
    for e2e_unshare in "unshare --net" "unshare --map-root-user --net"; do
        $e2e_unshare ip link set lo up 2>/dev/null || continue
        rm -rf "$E2E_TMP"
        trap - EXIT
        E2E_OWN_NETWORK=1 exec $e2e_unshare sh -c 'ip link set lo up && exec bash "$0"' "$0"
    done
fi
# Without a network of its own, only one player may run on the machine: a second one
# hands its project over and ends. A player another test run started ends within
# seconds; one that still listens after that (a JClic a user left open) leaves this
# machine unable to run the test apart from it.
player_port_free() {
    ! awk '$2 ~ /:16F0$/ && $4 == "0A" { found = 1 } END { exit !found }' /proc/net/tcp /proc/net/tcp6
}
wait_until 15 player_port_free ||
    skip "another JClic player listens on port 5872, and no network of the test's own can be made here (unshare --net)"

player=
trap '[ -z "$player" ] || kill "$player" 2>/dev/null || true; e2e_cleanup' EXIT

# wait_player: waits for the java the launcher started, and sets player to it.
wait_player() {
    wait_until 10 sh -c "ps --ppid $LAUNCHER_PID -o pid= | grep -q ." || fail "java did not start"
    player=$(ps --ppid "$LAUNCHER_PID" -o pid= | tr -d ' ')
}

# player_title PROJECT: the title of the player's window once it names PROJECT.
player_title() {
    local id
    for id in $(xdotool search --onlyvisible --class '^JClicPlayer$' 2>/dev/null); do
        xdotool getwindowname "$id" | grep -F "[$1] - JClic" && return 0
    done
    return 1
}

# expect_player_on PROJECT: the player's window comes to name PROJECT; then the player,
# $player, is ended.
expect_player_on() {
    wait_until 60 player_title "$1" >/dev/null || fail "no player window named \"[$1] - JClic\"; titles: $(
        for id in $(xdotool search --class '^JClicPlayer$' 2>/dev/null); do xdotool getwindowname "$id"; done)"
    echo "player: $(player_title "$1")"
    kill "$player"
    wait_until 20 sh -c "! kill -0 $player" || fail "the player did not end"
    player=
}
