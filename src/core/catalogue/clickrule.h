// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo {

// The characters after the last folder separator (a "/"; on Windows also a backslash or
// ":"); the whole path when it has none.
[[nodiscard]] std::string_view fileNameOf(std::string_view path);

// A chosen path becomes the current project only when its file name fits `projectMask`,
// the mask the list shows its files by: whatever the list shows as a project ("A.ZIP"
// under "*.zip" too) starts as one. Any other choice, and no choice (an empty path),
// leaves the current project as it was.
void applyClickRule(std::string_view projectMask, const std::string& selectedPath, std::string& currentProject);

} // namespace quintavo
