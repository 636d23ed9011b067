// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"
#include "applicationwindow.h"
#include "controls/comscope.h"
#include "controls/filelistbox.h"
#include "errorreport.h"

#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <memory>
#include <optional>

namespace {

// The working folder is the project folder, which teachers (on some shares pupils too)
// can write, and the program itself may sit on such a share: no DLL may be loaded from
// either. Both calls, each for the systems the other misses: SetDllDirectoryW(L"") takes
// the working folder out of the classic search order on every Windows this program runs
// on; SetDefaultDllDirectories, where the system has it (Windows 8 and later, 7 SP1 with
// KB2533623; looked up at run time so the program still starts without it), makes every
// later load, a system DLL's or a shell extension's included, look in System32 alone,
// where every DLL this program uses lives.
void keepDllSearchToTheSystem()
{
    SetDllDirectoryW(L"");
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto setDefault = kernel == nullptr ? nullptr
        : reinterpret_cast<SetDefaultDllDirectoriesCall>(
              reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (setDefault != nullptr)
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

int runMessageLoop(quintavo::win32::MainWindow& form)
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
    keepDllSearchToTheSystem();
    using namespace quintavo::win32;
    // The projects folder is listed first, before Windows' windowing DLLs load (at their
    // first call): under Wine, which holds every name of a folder while it lists it
    // (about 200 bytes an entry), the process is then a third of the size they make it.
    // A listing that fails here is made again by the window's own read, which reports it.
    std::optional<quintavo::FolderListing> listed;
    try {
        listed = MainWindow::listProjectFolder();
    } catch (const std::exception&) {
    }
    const ComScope com;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    int exitCode = 0;
    try {
        ApplicationWindow application;
        MainWindow form(application.hwnd());
        form.listedEarlier(std::move(listed));
        application.setMainWindow(form.hwnd());
        try {
            form.openInstall();
        } catch (...) {
            reportEscapedException(form.hwnd());
        }
        form.show();
        exitCode = runMessageLoop(form);
        quintavo::endAtOnceIfWorkUnderWay(form.workUnderWay(), exitCode);
    } catch (...) {
        reportEscapedException(nullptr);
    }
    return exitCode;
}
