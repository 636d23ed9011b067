// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quintavo {

// Held while the application object opens its display. Qt ends a program that finds no
// display with an abort (and a core dump) after several lines of its own; while this is
// held, that abort becomes one line on standard error and exit code 1. Qt's other messages
// meanwhile are held back and go out as usual when it ends.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

// The line said when no display can be opened: the display named by DISPLAY, else by
// WAYLAND_DISPLAY, or that neither names one.
[[nodiscard]] QString noDisplayLine(const QString& display, const QString& waylandDisplay);

} // namespace quintavo
