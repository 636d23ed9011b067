// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "MainUnit.h"

int main(int argc, char** argv)
{
    quintavo::Application application(argc, argv);
    int exitCode = 0;
    {
        quintavo::TForm1 form(application.screenCursors());
        application.runGuarded([&form] { form.FormCreate(&form); });
        form.show();
        exitCode = application.exec();
        quintavo::releaseModuleState();
    }
    return exitCode;
}
