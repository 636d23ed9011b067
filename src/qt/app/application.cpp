// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "appicon.h"
#include "core/texts/usertexts.h"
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
        showErrorReport(std::string(texts::kUnknownError));
    }
}

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kEnableScaling[] = "QT_ENABLE_HIGHDPI_SCALING";

std::optional<QByteArray> environmentValue(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
}

void restoreValue(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

QtScalingOff::QtScalingOff()
    : m_scaleFactor(environmentValue(kScaleFactor))
    , m_enableScaling(environmentValue(kEnableScaling))
{
    // The window places every control and sizes every font itself, from the design and
    // the screen's resolution. Qt's scaling would lay it out for a screen as many times
    // smaller and magnify it, with other roundings and whole points of a smaller font, so
    // a window of the same size would not show the same. Qt applies its scale factor even
    // with its scaling off.
    if (m_scaleFactor) {
        const double value = std::strtod(m_scaleFactor->constData(), nullptr);
        if (value > 0)
            m_factor = value;
        qunsetenv(kScaleFactor);
    }
    qputenv(kEnableScaling, "0");
}

QtScalingOff::~QtScalingOff()
{
    restoreValue(kScaleFactor, m_scaleFactor);
    restoreValue(kEnableScaling, m_enableScaling);
}

Application::Application(int& argc, char** argv, const QtScalingOff& scaling)
    : Application(argc, argv, scaling, DisplayOpening())
{
}

Application::Application(int& argc, char** argv, const QtScalingOff& scaling, const DisplayOpening&)
    : QApplication(argc, argv)
{
    setProperty(kScreenScaleProperty, scaling.factor());
    // The application name carries the title: it names the task-bar entry and the X11
    // class, and leaves the window's own caption as it is.
    setApplicationName(QString::fromUtf8(texts::kApplicationTitle.data(), texts::kApplicationTitle.size()));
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
