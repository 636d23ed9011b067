// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainUnit.h"
#include "applicationwindow.h"
#include "controls/filelistbox.h"
#include "errorreport.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The shell's file-type icons need COM on the window's thread.
class ComScope {
public:
    ComScope()
        : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    {
    }
    ~ComScope()
    {
        if (m_initialised)
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_initialised;
};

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
        // A folder read stuck on a share that stopped answering would hold up the usual
        // way out: the process ends at once.
        if (form.CaricaSwf->readsUnderWay()) {
            std::fflush(nullptr);
            std::_Exit(exitCode);
        }
        quintavo::releaseModuleState();
    } catch (...) {
        reportEscapedException(nullptr);
    }
    return exitCode;
}
