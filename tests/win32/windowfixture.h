// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widetext.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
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
            std::ofstream(m_path / platform::toWide(name)) << "x";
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

private:
    std::filesystem::path m_path;
};

} // namespace quintavo::win32
