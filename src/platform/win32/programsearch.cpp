// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programsearch.h"
#include "win32/programsearch.h"

#include "core/launch/searchfolders.h"
#include "platform/executable.h"
#include "platform/pathsyntax.h"
#include "platform/widetext.h"
#include "win32/systempath.h"
#include "win32/systemtext.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace quintavo::platform {

namespace {

std::string launcherFolder()
{
    std::string path = executablePath();
    const auto cut = std::find_if(path.rbegin(), path.rend(), endsFolderPart);
    path.erase(cut.base(), path.end());
    return path;
}

std::string systemFolder(UINT (*folderOf)(LPWSTR, UINT))
{
    return fromWide(systemText([&](wchar_t* buffer, UINT room) { return folderOf(buffer, room); }));
}

std::string environmentPath()
{
    return fromWide(
        systemText([](wchar_t* buffer, DWORD room) { return GetEnvironmentVariableW(L"PATH", buffer, room); }));
}

// The folders a program named without a folder is looked for in, in the order Windows
// itself looks, less the working folder and every relative PATH entry: the launcher's
// folder, the system folder, the Windows folder, then PATH's absolute folders. The
// working folder is the project folder, which may come from a stick or a share; a
// "java.exe" among the projects must not run in Java's place.
std::vector<std::string> searchFolders()
{
    std::vector<std::string> folders{launcherFolder(), systemFolder(GetSystemDirectoryW),
                                     systemFolder(GetWindowsDirectoryW)};
    for (std::string& folder : programSearchFolders(environmentPath(), kPathListSeparator, isAbsolutePath))
        folders.push_back(std::move(folder));
    return folders;
}

} // namespace

// Each folder is tried whole, so a ";" in the launcher's own folder cannot split it into
// a relative one.
std::wstring findProgram(std::string_view program)
{
    std::string name(program);
    if (name.find('.') == std::string::npos)
        name.append(".exe");
    for (const std::string& folder : searchFolders()) {
        std::wstring candidate = systemPath(folder, name);
        const DWORD attributes = GetFileAttributesW(candidate.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return candidate;
    }
    return {};
}

std::string programLocation(std::string_view name)
{
    const std::wstring program = std::ranges::any_of(name, endsFolderPart) ? systemPath(name) : findProgram(name);
    if (program.empty())
        return {};
    const std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)> file(
        CreateFileW(program.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr),
        &CloseHandle);
    if (file.get() == INVALID_HANDLE_VALUE)
        return {};
    std::wstring path = systemText([&](wchar_t* buffer, DWORD room) {
        return GetFinalPathNameByHandleW(file.get(), buffer, room, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    });
    // The final path comes in its long form: a share as \\?\UNC\server\share, a disk as \\?\C:\.
    if (path.starts_with(LR"(\\?\UNC\)"))
        path.replace(0, 8, LR"(\\)");
    else if (path.starts_with(LR"(\\?\)"))
        path.erase(0, 4);
    return fromWide(path);
}

} // namespace quintavo::platform
