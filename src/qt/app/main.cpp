// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "mainwindow.h"
#include "commandline.h"
#include "controls/filelistbox.h"
#include "programstarter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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
        // A folder read, JClic's answers, a program's start or the browser player's answer stuck on
        // a share that stopped answering would hold up the usual way out (a leak check stops every
        // thread first): the process ends at once.
        const bool startsMade = form.programStarter().finish(std::chrono::milliseconds(0));
        if (!startsMade || form.projectList->readsUnderWay() || form.jclicAnswersUnderWay()
            || form.playerServingUnderWay()) {
            std::fflush(nullptr);
            std::_Exit(exitCode);
        }
    }
    return exitCode;
}
