// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainUnit.h"
#include "applicationwindow.h"
#include "controls/comscope.h"
#include "errorreport.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>

namespace {

int runMessageLoop(quintavo::win32::TForm1& form)
{
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.moveFocusByKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    using namespace quintavo::win32;
    const ComScope com;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    int exitCode = 0;
    try {
        ApplicationWindow application;
        TForm1 form(application.hwnd());
        application.setMainWindow(form.hwnd());
        try {
            form.FormCreate(&form);
        } catch (...) {
            reportEscapedException(form.hwnd());
        }
        form.show();
        exitCode = runMessageLoop(form);
        quintavo::releaseModuleState();
    } catch (...) {
        reportEscapedException(nullptr);
    }
    return exitCode;
}
