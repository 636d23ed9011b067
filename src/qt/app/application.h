// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cursor/cursortable.h"

#include <QApplication>

#include <functional>

namespace quintavo {

// Takes Qt's scale factor (QT_SCALE_FACTOR, 1 when unset) out of the environment and
// turns Qt's device-pixel scaling off; called before the application object is made, as
// Qt reads both as it starts. Our window lays itself out in the screen's own pixels.
double takeQtScaleFactor();

// The application object: its title and icon, the screen's cursor table, and the one
// place where an error that escapes a handler becomes the error report box.
class Application : public QApplication {
    Q_OBJECT

public:
    // `scaleFactor`, from takeQtScaleFactor, multiplies the screen's resolution.
    Application(int& argc, char** argv, double scaleFactor);

    CursorTable& screenCursors() { return m_screenCursors; }

    // Runs `work`, reporting an escaped error; the program then goes on.
    void runGuarded(const std::function<void()>& work);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    CursorTable m_screenCursors;
};

} // namespace quintavo
