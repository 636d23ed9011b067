// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// The character set a started program needs whatever the session's locale: JClic (Java)
// turns file names into text through it, and fails on an accented project name under a
// locale that cannot spell it.
inline constexpr std::string_view kChildUtf8Locale = "C.UTF-8";

// The environment, as "NAME=value" entries, that a started program gets. When the
// launcher's own character set is UTF-8 it is the launcher's environment as it stands.
// Otherwise only the variable that decides the program's character set changes: LC_ALL
// when it is set (it overrides every other one), LC_CTYPE when it is not; the other
// categories (messages, collation, LANG) keep their values.
[[nodiscard]] std::vector<std::string> childEnvironment(std::vector<std::string> environment, bool launcherIsUtf8);

} // namespace quintavo
