// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo {

// The characters from the last "." to the end, when no folder part ends after that dot
// (a "/"; on Windows also a backslash or ":"); else empty.
std::string_view extensionOf(std::string_view path);

// The project extension in any ASCII letter case: the list shows "A.ZIP" as a project,
// so choosing it must start that project.
bool isProjectExtension(std::string_view extension);

// A chosen path becomes the current project only when it names a project file; any
// other choice leaves the current project as it was.
void applyClickRule(const std::string& selectedPath, std::string& currentProject);

} // namespace quintavo
