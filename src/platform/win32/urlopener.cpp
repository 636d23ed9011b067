// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/urlopener.h"

#include "platform/widetext.h"
#include "win32/startedprogram.h"

#include <windows.h>
#include <shellapi.h>

namespace quintavo::platform {

// The shell's "open" of the address starts the user's default browser on it. The launcher
// is never a console program, so no window of its own is passed.
std::optional<StartedProgram> openUrl(const std::string& url)
{
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // No error box of the shell's own: a failed opening stays silent, like a failed start.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    const std::wstring address = toWide(url);
    info.lpFile = address.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info))
        return std::nullopt;
    return StartedProgram(std::make_unique<StartedProgram::Handle>());
}

} // namespace quintavo::platform
