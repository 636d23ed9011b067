// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace quintavo::win32 {

// The hidden window that owns the task-bar button: it carries the application title and
// icon while the main window, which it owns, shows the longer caption. Minimising the
// main window minimises this one, which hides the main window with it and leaves its
// size alone; the task-bar button restores both and closes the main window.
class ApplicationWindow {
public:
    ApplicationWindow();
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    void setMainWindow(HWND mainWindow) { m_mainWindow = mainWindow; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    HWND m_mainWindow = nullptr;
};

} // namespace quintavo::win32
