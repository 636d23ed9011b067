// SPDX-License-Identifier: GPL-3.0-or-later
// rescalebench [PASSES]: the real window, in the install folder this program is copied
// into, resized back and forth between its designed size and twice that. Each resize is
// one rescale pass of its contents (the list reads its folder again when its font
// changes). Prints the median and the fastest pass, and the same with the frame painted
// after it, in milliseconds:
//   pass_ms=M pass_min_ms=M frame_ms=M frame_min_ms=M
#include "MainUnit.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double nowMs()
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void drainMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    using namespace quintavo::win32;
    const int passes = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 21;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    std::vector<double> pass;
    std::vector<double> frame;
    {
        TForm1 form(nullptr);
        form.FormCreate(&form);
        form.show();
        ShowWindow(form.hwnd(), SW_RESTORE);
        drainMessages();
        RECT frameSize{0, 0, 0, 0};
        AdjustWindowRect(&frameSize, GetWindowLongW(form.hwnd(), GWL_STYLE), FALSE);
        const int extraWidth = frameSize.right - frameSize.left;
        const int extraHeight = frameSize.bottom - frameSize.top;
        for (int i = 0; i < passes + 2; ++i) {
            const int scale = i % 2 == 0 ? 2 : 1;
            const double start = nowMs();
            SetWindowPos(form.hwnd(), nullptr, 0, 0, 579 * scale + extraWidth, 454 * scale + extraHeight,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            const double resized = nowMs();
            UpdateWindow(form.hwnd());
            const double painted = nowMs();
            drainMessages();
            // The first two passes warm the caches.
            if (i >= 2) {
                pass.push_back(resized - start);
                frame.push_back(painted - start);
            }
        }
    }
    std::printf("pass_ms=%.3f pass_min_ms=%.3f frame_ms=%.3f frame_min_ms=%.3f\n", median(pass),
                *std::min_element(pass.begin(), pass.end()), median(frame),
                *std::min_element(frame.begin(), frame.end()));
    CoUninitialize();
    return 0;
}
