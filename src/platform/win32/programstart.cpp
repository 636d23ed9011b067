// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programstart.h"

#include "core/launch/searchfolders.h"
#include "platform/executable.h"
#include "platform/pathsyntax.h"
#include "platform/widetext.h"
#include "win32/startcalls.h"
#include "win32/startedprogram.h"
#include "win32/systempath.h"
#include "win32/systemtext.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>

namespace quintavo::platform {

namespace {

bool namesFolder(std::string_view program)
{
    return std::ranges::any_of(program, endsFolderPart);
}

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

// The full path of the file `program` names in the first of searchFolders() that holds
// it, ".exe" added when it names no extension; empty when it is nowhere. Each folder is
// tried whole, so a ";" in the launcher's own folder cannot split it into a relative one.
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

// The line after the program's own piece, quoted or not: what the shell takes as the
// program's parameters.
std::wstring parametersOf(const ProgramCommand& command)
{
    std::string_view rest = command.line;
    const std::string& program = command.arguments.front();
    for (const std::string& piece : {"\"" + program + "\"", program}) {
        if (rest.starts_with(piece)) {
            rest.remove_prefix(piece.size());
            break;
        }
    }
    if (rest.starts_with(' '))
        rest.remove_prefix(1);
    return toWide(rest);
}

} // namespace

StartedProgram::StartedProgram(std::unique_ptr<Handle> handle)
    : m_handle(std::move(handle))
{
}

StartedProgram::StartedProgram(StartedProgram&&) noexcept = default;
StartedProgram& StartedProgram::operator=(StartedProgram&&) noexcept = default;
StartedProgram::~StartedProgram() = default;

// The process and thread handles are closed at the start: Windows leaves nothing of an
// ended program to collect.
bool StartedProgram::collectIfEnded()
{
    return true;
}

StartCalls systemStartCalls()
{
    return {
        [](const std::wstring& application, std::wstring& line) -> unsigned long {
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = SW_SHOWNORMAL;
            PROCESS_INFORMATION started{};
            // java.exe is a console program: without CREATE_NO_WINDOW the system gives it
            // a console window of its own, which takes the focus from the list and ends
            // JClic when closed. Programs with windows of their own are not affected.
            if (!CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr, nullptr,
                                FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started))
                return GetLastError();
            CloseHandle(started.hThread);
            CloseHandle(started.hProcess);
            return 0;
        },
        [](const std::wstring& program, const std::wstring& parameters) {
            SHELLEXECUTEINFOW info{};
            info.cbSize = sizeof info;
            // No error box of the shell's own: a failed start stays silent. The call
            // returns once the start is done, whatever the thread does next.
            info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
            info.lpVerb = L"open";
            info.lpFile = program.c_str();
            info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
            info.nShow = SW_SHOWNORMAL;
            return ShellExecuteExW(&info) != FALSE;
        },
    };
}

std::optional<StartedProgram> startProgram(const ProgramCommand& command, const StartCalls& calls)
{
    if (command.arguments.empty())
        return std::nullopt;
    // A program named with a folder is started as named. One named bare is looked up
    // here and passed as the application name, so the system does no search of its own;
    // the command line goes unchanged either way.
    const std::string& program = command.arguments.front();
    std::wstring application;
    if (!namesFolder(program)) {
        application = findProgram(program);
        if (application.empty())
            return std::nullopt;
    }
    std::wstring line = toWide(command.line);
    const unsigned long failure = calls.createProcess(application, line);
    // Installers that need an administrator are refused by CreateProcessW; the shell asks
    // for consent (UAC) and starts them elevated.
    const bool started = failure == 0
        || (failure == kErrorElevationRequired
            && calls.shellOpen(application.empty() ? systemPath(program) : application, parametersOf(command)));
    if (!started)
        return std::nullopt;
    return StartedProgram(std::make_unique<StartedProgram::Handle>());
}

std::optional<StartedProgram> startProgram(const ProgramCommand& command)
{
    return startProgram(command, systemStartCalls());
}

bool canFindProgram(std::string_view name)
{
    if (!namesFolder(name))
        return !findProgram(name).empty();
    const DWORD attributes = GetFileAttributesW(systemPath(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace quintavo::platform
