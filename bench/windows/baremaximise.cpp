// SPDX-License-Identifier: GPL-3.0-or-later
// baremaximise [--limits]: the least a Win32 program does to open maximised, to show where
// a maximised window ends on a screen of the resolution the system is set to (under Wine,
// LogPixels). It makes a window of the launcher's style at the launcher's restored place
// and size, shows it maximised, and a moment later, once the window manager has placed
// it, prints
//   dpi=D caption=C client=WxH uncovered_rows=N
// N: the rows between the client area's bottom and the bottom of the monitor's work area.
// With --limits the window answers WM_GETMINMAXINFO as the launcher does, raising the
// largest size it may be given to the work area plus its frame.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr UINT_PTR kReportTimer = 1;
bool raiseLimits = false;

void report(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    POINT bottom{0, client.bottom};
    ClientToScreen(window, &bottom);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const HDC screen = GetDC(nullptr);
    std::printf("dpi=%d caption=%d client=%ldx%ld uncovered_rows=%ld\n", GetDeviceCaps(screen, LOGPIXELSY),
                GetSystemMetrics(SM_CYCAPTION), client.right, client.bottom, monitor.rcWork.bottom - bottom.y);
    ReleaseDC(nullptr, screen);
    std::fflush(stdout);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETMINMAXINFO:
        if (raiseLimits) {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            MONITORINFO monitor{};
            monitor.cbSize = sizeof monitor;
            if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
                RECT maximised = monitor.rcWork;
                AdjustWindowRectEx(&maximised, kStyle, FALSE, 0);
                limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, maximised.right - maximised.left);
                limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, maximised.bottom - maximised.top);
            }
            return 0;
        }
        break;
    case WM_TIMER:
        report(window);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    raiseLimits = argc > 1 && std::wcscmp(argv[1], L"--limits") == 0;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"BareMaximise";
    RegisterClassW(&windowClass);
    RECT bounds{221, 99, 221 + 579, 99 + 454};
    AdjustWindowRectEx(&bounds, kStyle, FALSE, 0);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"baremaximise", kStyle, bounds.left, bounds.top,
                                        bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                        instance, nullptr);
    ShowWindow(window, SW_SHOWMAXIMIZED);
    SetTimer(window, kReportTimer, 2000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
