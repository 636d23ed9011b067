// SPDX-License-Identifier: GPL-3.0-or-later
// barewin32 [--text]: the least a Win32 program does to show a window, the yardstick for
// the launcher's start-up under Wine. It asks for the same window as the launcher (place,
// client size, maximised, background) and quits a second after its first frame is
// painted, once an onlooker has had time to read the frame back from the screen. With
// --text it also draws one line in a TrueType font, so the font set-up every program
// with text pays is counted.
#include <windows.h>

#include <cwchar>

namespace {

constexpr UINT_PTR kQuitTimer = 1;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (GetWindowLongPtrW(window, GWLP_USERDATA) != 0) {
            const HFONT font = CreateFontW(-21, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, L"Courier New");
            const HGDIOBJ previous = SelectObject(dc, font);
            RECT client;
            GetClientRect(window, &client);
            SetBkMode(dc, TRANSPARENT);
            DrawTextW(dc, L"50 PROYECTOS", -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            SelectObject(dc, previous);
            DeleteObject(font);
        }
        EndPaint(window, &paint);
        SetTimer(window, kQuitTimer, 1000, nullptr);
        return 0;
    }
    case WM_TIMER:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int)
{
    const HBRUSH peach = CreateSolidBrush(RGB(240, 202, 166));
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = peach;
    windowClass.lpszClassName = L"barewin32";
    RegisterClassW(&windowClass);
    RECT bounds{0, 0, 579, 454};
    AdjustWindowRect(&bounds, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND window = CreateWindowW(L"barewin32", L"barewin32", WS_OVERLAPPEDWINDOW, 221, 99,
                                      bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                      instance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, std::wcsstr(commandLine, L"--text") != nullptr);
    ShowWindow(window, SW_SHOWMAXIMIZED);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(peach);
    return 0;
}
