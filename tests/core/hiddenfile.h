// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo::test {

// Makes in `folder` a file the platform counts as hidden, called after `name`, and
// answers the name it has: on POSIX `name` behind a ".", the dot being what hides it; on
// Windows `name` itself, with the hidden attribute.
std::string makeHiddenFile(const std::string& folder, const std::string& name);

} // namespace quintavo::test
