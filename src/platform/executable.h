// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo::platform {

// The running executable's full path as the system tells it (on POSIX with links
// resolved); empty when the system cannot tell.
[[nodiscard]] std::string executablePath();

} // namespace quintavo::platform
