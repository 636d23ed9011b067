// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/executable.h"

#include "win32/systemtext.h"
#include "platform/widetext.h"

#include <windows.h>

namespace quintavo::platform {

// Gives the running program's own path in WTF-8; the null module handle stands for the process's
// executable file.
std::string executablePath()
{
    return fromWide(systemText([](wchar_t* buffer, DWORD room) { return GetModuleFileNameW(nullptr, buffer, room); }));
}

} // namespace quintavo::platform
