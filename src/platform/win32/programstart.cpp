// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programstart.h"

#include "platform/executable.h"
#include "platform/pathsyntax.h"
#include "win32/systemtext.h"
#include "platform/widetext.h"

#include <windows.h>

#include <algorithm>

namespace quintavo::platform {

namespace {

// The program a command line names, read as CreateProcessW reads it: up to the closing
// quote when it opens with one, else up to the first blank.
std::string_view programName(std::string_view line)
{
    if (line.starts_with('"')) {
        line.remove_prefix(1);
        return line.substr(0, line.find('"'));
    }
    return line.substr(0, line.find_first_of(" \t"));
}

bool namesFolder(std::string_view program)
{
    return std::ranges::any_of(program, endsFolderPart);
}

std::wstring launcherFolder()
{
    std::string path = executablePath();
    const auto cut = std::find_if(path.rbegin(), path.rend(), endsFolderPart);
    path.erase(cut.base(), path.end());
    return toWide(path);
}

std::wstring systemFolder(UINT (*folderOf)(LPWSTR, UINT))
{
    return systemText([&](wchar_t* buffer, UINT room) { return folderOf(buffer, room); });
}

std::wstring environmentPath()
{
    return systemText([](wchar_t* buffer, DWORD room) { return GetEnvironmentVariableW(L"PATH", buffer, room); });
}

// The folders a program named without a folder is looked for in, in the order Windows
// itself looks, less the working folder: the launcher's folder, the system folder, the
// Windows folder, then PATH. The working folder is the project folder, which may come
// from a stick or a share; a "java.exe" among the projects must not run in Java's place.
std::wstring searchFolders()
{
    std::wstring folders = launcherFolder();
    for (const std::wstring& folder : {systemFolder(GetSystemDirectoryW), systemFolder(GetWindowsDirectoryW),
                                       environmentPath()})
        folders.append(L";").append(folder);
    return folders;
}

// The full path of `program` found in searchFolders(), ".exe" added when it names no
// extension; empty when it is nowhere.
std::wstring findProgram(std::string_view program)
{
    const std::wstring folders = searchFolders();
    const std::wstring name = toWide(program);
    return systemText([&](wchar_t* buffer, DWORD room) {
        return SearchPathW(folders.c_str(), name.c_str(), L".exe", room, buffer, nullptr);
    });
}

} // namespace

struct StartedProgram::Handle {};

StartedProgram::StartedProgram(std::unique_ptr<Handle> handle)
    : m_handle(std::move(handle))
{
}

StartedProgram::StartedProgram(StartedProgram&&) noexcept = default;
StartedProgram& StartedProgram::operator=(StartedProgram&&) noexcept = default;
StartedProgram::~StartedProgram() = default;

// The process and thread handles are closed at the start: Windows leaves nothing of an
// ended program to collect.
int StartedProgram::endDescriptor() const
{
    return -1;
}

bool StartedProgram::collectIfEnded()
{
    return true;
}

std::optional<StartedProgram> startProgram(const ProgramCommand& command)
{
    // A program named with a folder is started as named. One named bare is looked up
    // here and passed as the application name, so the system does no search of its own;
    // the command line goes unchanged either way.
    const std::string_view program = programName(command.line);
    std::wstring application;
    if (!namesFolder(program)) {
        application = findProgram(program);
        if (application.empty())
            return std::nullopt;
    }
    std::wstring line = toWide(command.line);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr, nullptr, FALSE,
                        0, nullptr, nullptr, &startup, &started))
        return std::nullopt;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return StartedProgram(std::make_unique<StartedProgram::Handle>());
}

} // namespace quintavo::platform
