// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo {

// Paths of the install folder, relative to the folder that holds the executable.
inline constexpr std::string_view kProjectFolderName = "jclic";
inline constexpr std::string_view kCursorFileName = "Hwarrow.cur";
inline constexpr std::string_view kProjectMask = "*.zip";

// The running executable's path with links resolved, as /proc/self/exe tells it.
std::string executablePath();

// Everything up to and including the last "/"; empty when there is none.
std::string deriveBaseFolder(std::string_view executablePath);

// `folder`, a "/" unless it already ends with one, then `name`: the one place paths are
// joined. An empty folder stands for the working folder, so `name` is left relative
// rather than turned into a path under the root.
std::string joinPath(std::string_view folder, std::string_view name);

} // namespace quintavo
