// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstart.h"

#include <functional>
#include <optional>
#include <string>

namespace quintavo::platform {

// ERROR_ELEVATION_REQUIRED, CreateProcessW's answer for a program that needs an
// administrator; mingw-w64's headers lack the name.
constexpr unsigned long kErrorElevationRequired = 740;

// The two ways Windows starts a program, as steps a test can replace: a machine whose
// installers need an administrator cannot be had under Wine.
struct StartCalls {
    // CreateProcessW: `application` the program's full path (empty: the line's own first
    // piece, which then names a folder), `line` the command line, `folder` the working
    // folder (empty: the launcher's). 0 when the program started, else the system's error
    // number.
    std::function<unsigned long(const std::wstring& application, std::wstring& line, const std::wstring& folder)>
        createProcess;
    // ShellExecuteExW "open": the program, its parameters and its working folder. True
    // when it started.
    std::function<bool(const std::wstring& program, const std::wstring& parameters, const std::wstring& folder)>
        shellOpen;
};

// The real steps: no console window, shown normally.
[[nodiscard]] StartCalls systemStartCalls();

// startProgram() over the given steps: a program refused for want of elevation is
// started again through the shell, which asks for the administrator's consent; any other
// failure starts nothing.
[[nodiscard]] std::optional<StartedProgram> startProgram(const ProgramCommand& command, const StartCalls& calls);

} // namespace quintavo::platform
