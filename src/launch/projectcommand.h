// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// JClic's program file, relative to the install folder.
inline constexpr std::string_view kJClicArchive = "jar/jclic.jar";

// The single command line that starts JClic, five pieces joined as they stand:
//   java -jar "<baseFolder>jar/jclic.jar" "<project>"
// Shown and tested as such, and the form a platform that takes one line needs.
std::string projectCommandLine(std::string_view baseFolder, std::string_view project);

// The same start as an argument vector: {"java", "-jar", <baseFolder>jar/jclic.jar,
// <project>}. Each path stays one argument whatever it holds; an empty project stays an
// empty last argument.
std::vector<std::string> projectArguments(std::string_view baseFolder, std::string_view project);

} // namespace quintavo
