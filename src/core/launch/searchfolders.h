// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// The folders of a search list (PATH's text, its entries split at `separator`) that a
// program named bare, such as "java", may be looked for in: the absolute ones, in order.
// An empty entry and "." name the working folder, and any other relative entry a folder
// below it; the launcher's working folder is the project folder, which whoever adds
// projects can write, so a program found there must never run in Java's place.
[[nodiscard]] std::vector<std::string> programSearchFolders(std::string_view searchList, char separator,
                                              bool (*isAbsolute)(std::string_view));

} // namespace quintavo
