# SPDX-License-Identifier: GPL-3.0-or-later
"""accessibletexts.py TITLE SECONDS TEXT: waits up to SECONDS for TEXT to be the name of an
object in the message box or dialog titled TITLE that a program shows to assistive
technology (AT-SPI, reached through the session bus), as a screen reader reads it. Prints
the names found in such boxes, one a line; exits 0 when TEXT is among them, 1 when not."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

BOX_ROLES = (Atspi.Role.ALERT, Atspi.Role.DIALOG)


def names(accessible, depth=0):
    if accessible is None or depth > 20:
        return
    try:
        name = accessible.get_name()
        count = accessible.get_child_count()
    except GLib.Error:
        return
    if name:
        yield name
    for index in range(count):
        yield from names(accessible.get_child_at_index(index), depth + 1)


def box_texts(title):
    desktop = Atspi.get_desktop(0)
    texts = []
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        for window_index in range(app.get_child_count() if app is not None else 0):
            window = app.get_child_at_index(window_index)
            if window is not None and window.get_role() in BOX_ROLES and window.get_name() == title:
                texts.extend(names(window))
    return texts


def main():
    title, seconds, text = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    deadline = time.monotonic() + seconds
    while True:
        texts = box_texts(title)
        if text in texts or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    print("\n".join(texts))
    return 0 if text in texts else 1


sys.exit(main())
