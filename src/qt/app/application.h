// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cursor/cursortable.h"

#include <QApplication>

#include <functional>

namespace quintavo {

// The application object: its title and icon, the screen's cursor table, and the one
// place where an error that escapes a handler becomes the error report box.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    CursorTable& screenCursors() { return m_screenCursors; }

    // Runs `work`, reporting an escaped error; the program then goes on.
    void runGuarded(const std::function<void()>& work);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    CursorTable m_screenCursors;
};

} // namespace quintavo
