// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quintavo {

// A path below the install folder, as its names from the top down; joined with the
// platform's separator only when it is used, so "jar/jclic.jar" reads "jar\jclic.jar" on
// Windows.
using RelativePath = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 1> kProjectFolder{"jclic"};
inline constexpr std::array<std::string_view, 1> kCursorFile{"Hwarrow.cur"};
inline constexpr std::array<std::string_view, 2> kJClicArchive{"jar", "jclic.jar"};

// The files that are projects: the list shows them, the banner counts them and choosing
// one starts it. Patterns separated by ";" ("*.zip;*.jclic") all count.
inline constexpr std::string_view kProjectMask = "*.zip";

// Everything up to and including the last folder separator; empty when there is none.
[[nodiscard]] std::string deriveBaseFolder(std::string_view executablePath);

// `folder`, the platform's separator unless the folder already ends with one, then
// `name`: the one place paths are joined. An empty folder stands for the working folder,
// so `name` is left relative rather than turned into a path under the root.
[[nodiscard]] std::string joinPath(std::string_view folder, std::string_view name);

// The base folder as it stands (it ends with a separator, or is empty for the working
// folder), then the relative path's names joined with the platform's separator.
[[nodiscard]] std::string installPath(std::string_view baseFolder, RelativePath relative);

} // namespace quintavo
