// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programstart.h"

#include "platform/pathsyntax.h"
#include "platform/widetext.h"
#include "win32/programsearch.h"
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

// Whether an argument keeps its bounds on the line as the core writes it, each piece in
// plain quotes: a double quote would end it there, and a control character (a line end,
// say) has no place in a path or a name.
bool fitsOnTheLine(std::string_view argument)
{
    return std::ranges::none_of(argument, [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return c == '"' || code < 0x20 || code == 0x7F;
    });
}

// The folder a program starts in: the one given, or the system folder when that is too
// long to be a working folder (Windows takes none of MAX_PATH - 1 characters or more),
// rather than the launcher's own, which is the project folder; empty for the launcher's.
std::wstring startFolder(const std::string& folder)
{
    if (folder.empty())
        return {};
    std::wstring wide = toWide(folder);
    if (wide.size() < MAX_PATH - 1)
        return wide;
    return systemText([](wchar_t* buffer, UINT room) { return GetSystemDirectoryW(buffer, room); });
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
        [](const std::wstring& application, std::wstring& line, const std::wstring& folder) -> unsigned long {
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = SW_SHOWNORMAL;
            PROCESS_INFORMATION started{};
            // java.exe is a console program: without CREATE_NO_WINDOW the system gives it
            // a console window of its own, which takes the focus from the list and ends
            // JClic when closed. Programs with windows of their own are not affected.
            if (!CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr, nullptr,
                                FALSE, CREATE_NO_WINDOW, nullptr, folder.empty() ? nullptr : folder.c_str(), &startup,
                                &started))
                return GetLastError();
            CloseHandle(started.hThread);
            CloseHandle(started.hProcess);
            return 0;
        },
        [](const std::wstring& program, const std::wstring& parameters, const std::wstring& folder) {
            SHELLEXECUTEINFOW info{};
            info.cbSize = sizeof info;
            // No error box of the shell's own: a failed start stays silent. The call
            // returns once the start is done, whatever the thread does next.
            info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
            info.lpVerb = L"open";
            info.lpFile = program.c_str();
            info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
            info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
            info.nShow = SW_SHOWNORMAL;
            return ShellExecuteExW(&info) != FALSE;
        },
    };
}

std::optional<StartedProgram> startProgram(const ProgramCommand& command, const StartCalls& calls)
{
    if (command.arguments.empty() || !std::ranges::all_of(command.arguments, fitsOnTheLine))
        return std::nullopt;
    if (!command.workingFolder.empty() && !isAbsolutePath(command.workingFolder))
        return std::nullopt;
    const std::wstring folder = startFolder(command.workingFolder);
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
    const unsigned long failure = calls.createProcess(application, line, folder);
    // Installers that need an administrator are refused by CreateProcessW; the shell asks
    // for consent (UAC) and starts them elevated.
    const bool started = failure == 0
        || (failure == kErrorElevationRequired
            && calls.shellOpen(application.empty() ? systemPath(program) : application, parametersOf(command),
                               folder));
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
