// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo::platform {

// Whether `path` names a file (not a folder) that exists, following links.
[[nodiscard]] bool isExistingFile(const std::string& path);

// Makes the folder `path` inside a folder that exists; true when it is a folder
// afterwards (also when it already was).
[[nodiscard]] bool makeFolder(const std::string& path);

// Makes the folder `path` with every folder missing on the way, as the user's default
// rights give; true when it is a folder afterwards (also when it already was).
[[nodiscard]] bool makeFolders(const std::string& path);

} // namespace quintavo::platform
