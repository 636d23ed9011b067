// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo::platform {

// The file that starting a program named `name` (programstart.h) would run, with every
// link on its way resolved; empty when there is none.
[[nodiscard]] std::string programLocation(std::string_view name);

} // namespace quintavo::platform
