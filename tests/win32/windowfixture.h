// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow.h"
#include "platform/widetext.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quintavo::win32 {

// A window can be made: Wine has a display to make it on. A prefix made just now may
// still be bringing its desktop up, so this waits a while for it.
inline bool windowsCanBeMade()
{
    static const bool canBeMade = [] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const HWND probe =
                CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
            if (probe != nullptr) {
                DestroyWindow(probe);
                return true;
            }
            Sleep(100);
        }
        return false;
    }();
    return canBeMade;
}

// A folder of projects, removed afterwards: `path`, or one of the process's own under the
// system's temporary folder.
class ProjectFolder {
public:
    explicit ProjectFolder(const std::vector<std::string>& names,
                           std::filesystem::path path = std::filesystem::temp_directory_path()
                                                        / ("quintavo-window-" + std::to_string(GetCurrentProcessId())))
        : m_path(std::move(path))
    {
        std::filesystem::create_directories(m_path);
        for (const std::string& name : names)
            add(name);
    }
    ~ProjectFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_path.parent_path(), ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    ProjectFolder(const ProjectFolder&) = delete;
    ProjectFolder& operator=(const ProjectFolder&) = delete;

    std::string path() const { return platform::fromWide(m_path.wstring()); }

    // One more project, as when a teacher copies one in.
    void add(const std::string& name) const { std::ofstream(m_path / platform::toWide(name)) << "x"; }

private:
    std::filesystem::path m_path;
};

// Runs the thread's messages until `done` holds, for ten seconds at the most.
template <typename Done>
bool runMessagesUntil(Done done)
{
    const ULONGLONG end = GetTickCount64() + 10000;
    while (!done()) {
        if (GetTickCount64() > end)
            return false;
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// A test on the window, made hidden for each test; skipped where no window can be made.
class FormTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!windowsCanBeMade())
            GTEST_SKIP() << "no display to make windows on";
        form = std::make_unique<MainWindow>(nullptr);
    }

    std::unique_ptr<MainWindow> form;
};

} // namespace quintavo::win32
