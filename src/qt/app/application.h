// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cursor/cursortable.h"
#include "displayopening.h"

#include <QApplication>

#include <functional>

namespace quintavo {

// The application object: its title and icon, the screen's cursor table, and the one
// place where an error that escapes a handler becomes the error report box.
class Application : public QApplication {
    Q_OBJECT

public:
    // Exits with code 1 and one line on standard error when no display can be opened.
    Application(int& argc, char** argv);

    CursorTable& screenCursors() { return m_screenCursors; }

    // Runs `work`, reporting an escaped error; the program then goes on.
    void runGuarded(const std::function<void()>& work);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // `opening` lasts until the application object is built.
    Application(int& argc, char** argv, const DisplayOpening& opening);

    CursorTable m_screenCursors;
};

} // namespace quintavo
