#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser player's server over the wire, from the launcher a choice without java
# started it in: HEAD answers the head alone; a project is served whole; a wrong token, a
# foreign Host and POST get their statuses; 16 connections that never finish their request
# fill it, a 17th is closed unanswered at once, the stalled ones are dropped within the
# server's patience, and then it answers again, with the choice made meanwhile.
source "$(dirname "$0")/lib.sh"

start_display
install="$E2E_TMP/demo folder"
open_first_demo_without_java "$install"
url=$PAGE_URL

python3 "$QUINTAVO_SOURCE/tests/e2e/playerserver.py" "$url" "$install/jclic/Animales de la granja.jclic.zip" ||
    fail "the server did not answer as it should"
echo "ok"
