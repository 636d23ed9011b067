// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "MainUnit.h"
#include "controls/filelistbox.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    quintavo::Application application(argc, argv);
    int exitCode = 0;
    {
        quintavo::TForm1 form(application.screenCursors());
        application.runGuarded([&form] { form.FormCreate(&form); });
        form.show();
        exitCode = application.exec();
        // A folder read or JClic's answers stuck on a share that stopped answering would hold up the usual
        // way out (a leak check stops every thread first): the process ends at once.
        if (form.CaricaSwf->readsUnderWay() || form.jclicAnswersUnderWay()) {
            std::fflush(nullptr);
            std::_Exit(exitCode);
        }
        quintavo::releaseModuleState();
    }
    return exitCode;
}
