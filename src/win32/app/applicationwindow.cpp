// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationwindow.h"

#include "appresources.h"
#include "controls/escapedexception.h"
#include "core/texts/usertexts.h"
#include "errorreport.h"
#include "platform/widetext.h"

#include <exception>
#include <stdexcept>

namespace quintavo::win32 {

namespace {

constexpr wchar_t kClassName[] = L"Quintavo.Application";

} // namespace

ApplicationWindow::ApplicationWindow()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, kMainIcon, IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                      GetSystemMetrics(SM_CYICON), LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, kMainIcon, IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);

    // Visible, so the task bar lists it, but of no size, so nothing of it shows.
    const std::wstring title = platform::toWide(texts::kApplicationTitle);
    m_hwnd = CreateWindowExW(0, kClassName, title.c_str(),
                             WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                             GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                             nullptr, instance, this);
    if (m_hwnd == nullptr)
        throw std::runtime_error(std::string(texts::kWindowNotCreated));
    // The first showing of the process takes the start-up show command, so the main
    // window's own showing is its stored maximised state.
    ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
}

ApplicationWindow::~ApplicationWindow()
{
    DestroyWindow(m_hwnd);
}

LRESULT CALLBACK ApplicationWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr && message == WM_NCCREATE) {
        self = static_cast<ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hwnd = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->handle(message, wParam, lParam);
    } catch (...) {
        reportEscapedException(self->m_mainWindow);
        return 0;
    }
}

LRESULT ApplicationWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kEscapedExceptionMessage:
        // An exception one of the main window's controls caught in its handler.
        try {
            std::rethrow_exception(*reinterpret_cast<const std::exception_ptr*>(lParam));
        } catch (...) {
            reportEscapedException(reinterpret_cast<HWND>(wParam));
        }
        return 0;
    case WM_SYSCOMMAND:
        // The task-bar button's Close closes the main window, as its own close button does.
        if ((wParam & 0xFFF0) == SC_CLOSE && m_mainWindow != nullptr) {
            PostMessageW(m_mainWindow, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Coming back through the task bar activates the main window, not this one.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && m_mainWindow != nullptr
            && IsWindowVisible(m_mainWindow) && IsWindowEnabled(m_mainWindow)) {
            SetActiveWindow(m_mainWindow);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

} // namespace quintavo::win32
