// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cursor/cursortable.h"
#include "displayopening.h"

#include <QApplication>
#include <QByteArray>

#include <functional>
#include <optional>

namespace quintavo {

// While it lives, Qt's device-pixel scaling is off and Qt's scale factor
// (QT_SCALE_FACTOR) is out of the environment: made for the application object to be
// made with, as Qt reads both as it starts. Our window lays itself out in the screen's own
// pixels. Then the environment is as the user gave it again, for the programs the
// launcher starts.
class QtScalingOff {
public:
    QtScalingOff();
    ~QtScalingOff();
    QtScalingOff(const QtScalingOff&) = delete;
    QtScalingOff& operator=(const QtScalingOff&) = delete;

    // The factor the user asked for, 1 when none.
    double factor() const { return m_factor; }

private:
    std::optional<QByteArray> m_scaleFactor;
    std::optional<QByteArray> m_enableScaling;
    double m_factor = 1.0;
};

// The application object: its title and icon, the screen's cursor table, and the one
// place where an error that escapes a handler becomes the error report box.
class Application : public QApplication {
    Q_OBJECT

public:
    // Exits with code 1 and one line on standard error when no display can be opened.
    // The factor `scaling` holds multiplies the screen's resolution.
    Application(int& argc, char** argv, const QtScalingOff& scaling);

    CursorTable& screenCursors() { return m_screenCursors; }

    // Runs `work`, reporting an escaped error; the program then goes on.
    void runGuarded(const std::function<void()>& work);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // `opening` lasts until the application object is built.
    Application(int& argc, char** argv, const QtScalingOff& scaling, const DisplayOpening& opening);

    CursorTable m_screenCursors;
};

} // namespace quintavo
