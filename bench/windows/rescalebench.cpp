// SPDX-License-Identifier: GPL-3.0-or-later
// rescalebench [PASSES]: the real window, in the install folder this program is copied
// into, resized back and forth between its designed size and twice that. Each resize is
// one rescale pass of its contents (the list reads its folder again when its font
// changes). Prints the median and the fastest pass, and the same with the frame painted
// after it, in milliseconds:
//   pass_ms=M pass_min_ms=M frame_ms=M frame_min_ms=M
#include "mainwindow.h"

#include "rescalepasses.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    using namespace quintavo::win32;
    const int passes = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 21;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    {
        MainWindow form(nullptr);
        form.openInstall();
        form.show();
        ShowWindow(form.hwnd(), SW_RESTORE);
        quintavo::bench::drainMessages();
        quintavo::bench::timeRescalePasses(form.hwnd(), passes);
    }
    CoUninitialize();
    return 0;
}
