#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher with no display, as from a text console or a plain ssh session: --help and
# --version answer on standard output and exit 0; without them it says in one line that
# there is no display and exits 1, with no abort and no core dump.
source "$(dirname "$0")/lib.sh"

# The packager's version, the first line of debian/changelog: "quintavo (1.0.0) ...".
version=$(sed -n '1s/^quintavo (\([0-9][0-9.]*\)).*/\1/p' "$QUINTAVO_SOURCE/debian/changelog")
[ -n "$version" ] || fail "no version at the top of debian/changelog"

# A display number no X server answers on here.
free_display=7
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done

# run ENV_ASSIGNMENTS -- ARGS...: the launcher with no DISPLAY, WAYLAND_DISPLAY or
# QT_QPA_PLATFORM but for ENV_ASSIGNMENTS, from an empty folder with core dumps allowed
# there; its output in $E2E_TMP/out and err, its exit code in STATUS. Fails the test if it
# left a core dump (or any other file) in that folder.
run() {
    local assignments=()
    while [ "$1" != -- ]; do assignments+=("$1"); shift; done
    shift
    rm -rf "$E2E_TMP/cwd"
    mkdir "$E2E_TMP/cwd"
    STATUS=0
    (cd "$E2E_TMP/cwd" && ulimit -S -c "$(ulimit -H -c)" &&
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${assignments[@]}" "$QUINTAVO_EXE" "$@" \
            >"$E2E_TMP/out" 2>"$E2E_TMP/err") || STATUS=$?
    [ -z "$(ls -A "$E2E_TMP/cwd")" ] || fail "$*: left $(ls -A "$E2E_TMP/cwd") (status $STATUS)"
}

help="Uso: quintavo [--help | --version]
Abre una ventana maximizada con la lista de los proyectos JClic de la
carpeta jclic que está junto al programa; al elegir uno, se abre en JClic.

  --help     muestra esta ayuda y termina
  --version  muestra la versión y termina"

# Each case: the environment given, the arguments, the exit code, standard output,
# standard error.
while IFS='|' read -r environment arguments status out err; do
    environment=${environment//@DISPLAY@/:$free_display}
    out=${out//@VERSION@/$version}
    out=${out//@HELP@/$help}
    err=${err//@DISPLAY@/:$free_display}
    # shellcheck disable=SC2086 # the fields are lists of words
    run $environment -- $arguments
    [ "$STATUS" = "$status" ] || fail "$arguments: exit code $STATUS, not $status; said: $(cat "$E2E_TMP/err")"
    [ "$(cat "$E2E_TMP/out")" = "$out" ] || fail "$arguments: printed: $(cat "$E2E_TMP/out")"
    [ "$(cat "$E2E_TMP/err")" = "$err" ] || fail "$arguments: said: $(cat "$E2E_TMP/err")"
    [ -z "$err" ] || [ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "$arguments: said more than one line"
done <<'CASES'
|--version|0|quintavo @VERSION@|
|--help|0|@HELP@|
|--version --help|0|quintavo @VERSION@|
|--help --version|0|@HELP@|
|-platform offscreen --version|0|quintavo @VERSION@|
||1||quintavo: no hay pantalla donde abrir la ventana (DISPLAY no está definida).
|-- --version|1||quintavo: no hay pantalla donde abrir la ventana (DISPLAY no está definida).
DISPLAY=@DISPLAY@||1||quintavo: no se puede abrir la pantalla «@DISPLAY@».
CASES

# Each option the help lists is told in both manual pages.
for option in $(sed -n 's/^  \(--[a-z]*\) .*/\1/p' <<<"$help"); do
    for page in "$QUINTAVO_SOURCE"/packaging/man/quintavo.1 "$QUINTAVO_SOURCE"/packaging/man/quintavo.es.1; do
        grep -qxF ".B ${option//-/\\-}" "$page" || fail "$page does not tell $option"
    done
done

# An answer that cannot be written is a failure, said on standard error.
STATUS=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$QUINTAVO_EXE" --version >/dev/full 2>"$E2E_TMP/err" || STATUS=$?
[ "$STATUS" = 1 ] || fail "--version to a full disk: exit code $STATUS"
[ "$(cat "$E2E_TMP/err")" = "quintavo: no se puede escribir en la salida estándar." ] ||
    fail "--version to a full disk said: $(cat "$E2E_TMP/err")"
echo "ok"
