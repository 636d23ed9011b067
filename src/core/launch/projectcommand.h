// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstart.h"

#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// The Java runtime's program, named bare: the platform looks it up.
inline constexpr std::string_view kJavaProgram = "java";

// The single command line that starts JClic, five pieces joined as they stand:
//   java -jar "<baseFolder>jar/jclic.jar" "<project>"
// with the platform's separator inside the archive's path. Shown and tested as such, and
// the form a platform that takes one line needs.
[[nodiscard]] std::string projectCommandLine(std::string_view baseFolder, std::string_view project);

// The same start as an argument vector: {"java", "-jar", <baseFolder>jar/jclic.jar,
// <project>}. Each path stays one argument whatever it holds; an empty project stays an
// empty last argument.
[[nodiscard]] std::vector<std::string> projectArguments(std::string_view baseFolder, std::string_view project);

// Both forms of JClic's start, for the platform to take the one it runs, in the project
// folder. A base folder that is not absolute gives a relative folder, which starts
// nothing: the archive would be looked for among the projects.
[[nodiscard]] platform::ProgramCommand projectCommand(std::string_view baseFolder, std::string_view project);

} // namespace quintavo
