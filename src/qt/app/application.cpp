// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "appicon.h"
#include "core/catalogue/errortexts.h"
#include "core/layout/designedlayout.h"
#include "errorreport.h"
#include "screendpi.h"

#include <QIcon>
#include <QPixmap>

#include <cstdlib>
#include <exception>

namespace quintavo {

namespace {

// Turns an escaped exception into the error report; never lets one through, since
// exceptions must not cross Qt's event loop.
void reportEscaped(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& escaped) {
        showErrorReport(escaped.what());
    } catch (...) {
        showErrorReport(std::string(kUnknownError));
    }
}

} // namespace

double takeQtScaleFactor()
{
    // The window places every control and sizes every font itself, from the design and
    // the screen's resolution. Qt's scaling would lay it out for a screen as many times
    // smaller and magnify it, with other roundings and whole points of a smaller font, so
    // a window of the same size would not show the same.
    double factor = 1.0;
    if (const char* asked = std::getenv("QT_SCALE_FACTOR")) {
        const double value = std::strtod(asked, nullptr);
        if (value > 0)
            factor = value;
        qunsetenv("QT_SCALE_FACTOR");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return factor;
}

Application::Application(int& argc, char** argv, double scaleFactor)
    : QApplication(argc, argv)
{
    setProperty(kScreenScaleProperty, scaleFactor);
    // The application name carries the title: it names the task-bar entry and the X11
    // class, and leaves the window's own caption as it is.
    setApplicationName(QString::fromUtf8(layout::design::kApplicationTitle.data(), layout::design::kApplicationTitle.size()));
    setDesktopFileName(QStringLiteral("quintavo"));
    // Drawn rather than read from image files, which would load Qt's image plugins.
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(drawApplicationIcon(size)));
    setWindowIcon(icon);
}

void Application::runGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        reportEscaped(std::current_exception());
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportEscaped(std::current_exception());
        return false;
    }
}

} // namespace quintavo
