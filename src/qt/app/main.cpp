// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "mainwindow.h"
#include "commandline.h"

#include <optional>
#include <string>

// Answers a help or version request before any application object exists; otherwise runs the
// launcher window. The window lives in an inner scope, so it is destroyed while the application
// its widgets need still stands.
int main(int argc, char** argv)
{
    if (const std::optional<std::string> answer = quintavo::commandLineAnswer(argc, argv))
        return quintavo::printAnswer(*answer);
    quintavo::Application application(argc, argv, quintavo::QtScalingOff());
    int exitCode = 0;
    {
        quintavo::MainWindow form(application.screenCursors());
        application.runGuarded([&form] { form.openInstall(); });
        form.show();
        exitCode = application.exec();
        quintavo::endAtOnceIfWorkUnderWay(form.workUnderWay(), exitCode);
    }
    return exitCode;
}
