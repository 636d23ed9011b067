// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quintavo::platform {

// The files a program named `name` may be, in the order they are tried: itself when it
// names a folder; otherwise `name` in each absolute PATH folder, in order, never in the
// working folder.
[[nodiscard]] std::vector<std::string> programCandidates(const std::string& name);

} // namespace quintavo::platform
