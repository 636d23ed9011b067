// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstart.h"

#include <optional>
#include <string>

namespace quintavo::platform {

// Opens `url` in the user's default browser without waiting for it: on Linux the
// desktop's URL opener (xdg-open, found as any program named bare is, with the same
// hygiene), on Windows the shell's "open" of the URL. On Linux the opener is a program the
// caller collects once it has ended; on Windows nothing is left to collect. Nothing when
// the start failed.
[[nodiscard]] std::optional<StartedProgram> openUrl(const std::string& url);

} // namespace quintavo::platform
