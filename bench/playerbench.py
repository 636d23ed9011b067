# SPDX-License-Identifier: GPL-3.0-or-later
"""playerbench.py LAUNCHER RUNS: how long a choice takes to show its first activity in the
browser player, with no java on the launcher's PATH. Needs an X display (DISPLAY) for the
launcher, xdotool, and headless Chromium; prints, in milliseconds:
  open <ms>    the first choice: from the key press to the activity drawn (faded in) in a
               page just opened on the address the URL opener got (Chromium already running)
  opener <ms>  of which: the key press to the URL opener's start
  switch <ms>  the median of RUNS later choices, the page open: key press to the new
               activity in the page (JClic's 0.3 s fade-in starting)
  drawn <ms>   the same to the activity drawn, faded in
LAUNCHER is an install folder's quintavo with the demo projects and player/ beside it."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from devtools import Browser  # noqa: E402

SHOWN = """[...document.querySelectorAll('canvas')].some((canvas) => canvas.textContent.includes(%s))"""
DRAWN = """(() => {
  const player = window.JClicObject && JClicObject.currentPlayers[0];
  return !!player && [...document.querySelectorAll('canvas')]
      .some((canvas) => canvas.textContent.includes(%s))
    && !player.actPanel.$div.is(':animated');
})()"""


def wait(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.005)
    sys.exit(f"playerbench: {what} did not come within {seconds} s")


def main():
    launcher, runs = sys.argv[1], int(sys.argv[2])
    with tempfile.TemporaryDirectory() as work:
        opener = os.path.join(work, "xdg-open")
        urls = os.path.join(work, "urls")
        with open(opener, "w") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >>'{urls}'\n")
        os.chmod(opener, 0o755)
        log = open(os.path.join(work, "log"), "w")
        program = subprocess.Popen(["env", f"PATH={work}", launcher], stdout=log, stderr=log,
                                   cwd=work)
        browser = Browser(os.path.join(work, "profile"), log)
        try:
            browser.open_page()
            window = []
            wait(lambda: window.append(subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^Quintavo 1\\.0   "],
                capture_output=True, text=True).stdout.split()) or window[-1], 60, "the launcher's window")
            subprocess.run(["xdotool", "windowfocus", "--sync", window[-1][0]], check=True)

            pressed = time.monotonic()
            subprocess.run(["xdotool", "key", "Down"], check=True)
            wait(lambda: os.path.exists(urls) and open(urls).read().endswith("\n"), 20, "the URL opener")
            opened = time.monotonic()
            browser.call("Page.navigate", {"url": open(urls).readline().strip()})
            title = "Animales de la granja"
            wait(lambda: browser.evaluate(DRAWN % repr(title)), 30, "the first activity")
            print(f"open {(time.monotonic() - pressed) * 1000:.1f}")
            print(f"opener {(opened - pressed) * 1000:.1f}")


            shown, drawn = [], []
            for run in range(runs):
                key, title = ("Down", "Colores") if run % 2 == 0 else ("Up", "Animales de la granja")
                pressed = time.monotonic()
                subprocess.run(["xdotool", "key", key], check=True)
                wait(lambda: browser.evaluate(SHOWN % repr(title)), 10, f"the switch to {title}")
                shown.append((time.monotonic() - pressed) * 1000)
                wait(lambda: browser.evaluate(DRAWN % repr(title)), 10, f"{title} faded in")
                drawn.append((time.monotonic() - pressed) * 1000)
            print(f"switch {statistics.median(shown):.1f}")
            print(f"drawn {statistics.median(drawn):.1f}")
        finally:
            browser.close()
            program.terminate()
            program.wait()


main()
