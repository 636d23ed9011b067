// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo::platform {

// A path in the form the W functions take: UTF-16, and from MAX_PATH - 12 characters on
// made absolute and given the "\\?\" prefix ("\\?\UNC\" for a share), which lifts the
// MAX_PATH limit of the functions that read names. Shorter paths go as written, so a
// relative path stays relative.
[[nodiscard]] std::wstring systemPath(std::string_view path);

// The system path of `name` inside `folder`: the one place this layer joins a path.
[[nodiscard]] std::wstring systemPath(std::string_view folder, std::string_view name);

} // namespace quintavo::platform
