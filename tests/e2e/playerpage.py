# SPDX-License-Identifier: GPL-3.0-or-later
"""playerpage.py URL FIRST_TITLE FIRST_TEXT SWITCH_COMMAND SECOND_TITLE SECOND_TEXT SCREENSHOT

Loads the launcher's player page URL in headless Chromium and checks, failing with a message
otherwise: the page is titled FIRST_TITLE and shows FIRST_TEXT (JClic draws on a canvas and
puts the cell's text inside it for screen readers); after SWITCH_COMMAND (a shell command
that makes the next choice in the launcher) the same page, not a new one, shows SECOND_TEXT
titled SECOND_TITLE (the benchmark times the switch), with one player; every request the page made went
to the page's own server (data: and blob: addresses are the page's own bytes). SCREENSHOT
gets the page as shown last."""
import os
import subprocess
import sys
import tempfile
import time
from urllib.parse import urlsplit

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser  # noqa: E402

TEXT_SHOWN = """(() => [...document.querySelectorAll('canvas')]
    .some((canvas) => canvas.textContent.includes(%s)))()"""


# The activity has faded in: what a screenshot should show.
SETTLED = "!JClicObject.currentPlayers[0].actPanel.$div.is(':animated')"


def fail(browser, message):
    print("FAIL: " + message, file=sys.stderr)
    print("--- what the page logged:", file=sys.stderr)
    for line in browser.console_lines():
        print(line[:300], file=sys.stderr)
    sys.exit(1)


def main():
    url, first_title, first, switch, second_title, second, screenshot = sys.argv[1:8]
    origin = "{0.scheme}://{0.netloc}/".format(urlsplit(url))
    with tempfile.TemporaryDirectory() as work, open(os.path.join(work, "chromium.log"), "w") as log:
        browser = Browser(os.path.join(work, "profile"), log)
        try:
            browser.open_page()
            browser.call("Page.navigate", {"url": url})
            if not browser.wait_for(TEXT_SHOWN % repr(first), 30):
                fail(browser, f"the page did not show {first!r}")
            if browser.evaluate("document.title") != first_title:
                fail(browser, f"the page is titled {browser.evaluate('document.title')!r}")
            page = browser.evaluate("document.documentElement.dataset.pageId = String(Math.random())")
            subprocess.run(switch, shell=True, check=True)
            started = time.monotonic()
            # How fast the switch is, is the benchmark's to say; here a loaded machine gets time.
            if not browser.wait_for(TEXT_SHOWN % repr(second), 60):
                fail(browser, f"the page did not switch to {second!r}")
            print(f"switched in {time.monotonic() - started:.2f} s")
            browser.wait_for(SETTLED, 5)
            if browser.evaluate("document.documentElement.dataset.pageId") != page:
                fail(browser, "the page was loaded anew instead of switching")
            players = browser.evaluate("JClicObject.currentPlayers.length")
            if players != 1:
                fail(browser, f"{players} players in the page")
            if browser.evaluate("document.title") != second_title:
                fail(browser, f"the switched page is titled {browser.evaluate('document.title')!r}")
            browser.screenshot(screenshot)
            foreign = [u for u in browser.requested_urls()
                       if not (u.startswith(origin) or u.startswith("data:") or u.startswith("blob:"))]
            if foreign:
                fail(browser, "requests beyond the page's server: " + ", ".join(foreign))
            print(f"{len(browser.requested_urls())} requests, all to {origin}")
        finally:
            browser.close()


main()
