// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo::platform {

// The full path of the file `program` names in the first folder a program named bare is
// looked for in (the launcher's folder, the system folders, then PATH's absolute
// folders, never the working folder), ".exe" added when it names no extension; empty
// when it is nowhere.
[[nodiscard]] std::wstring findProgram(std::string_view program);

} // namespace quintavo::platform
