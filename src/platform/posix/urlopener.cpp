// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/urlopener.h"

namespace quintavo::platform {

// xdg-open hands the address to the desktop's own choice of browser, whatever the
// desktop; it is found on PATH like any program named bare, never in the working folder.
std::optional<StartedProgram> openUrl(const std::string& url)
{
    return startProgram({{"xdg-open", url}, "xdg-open " + url, {}});
}

} // namespace quintavo::platform
