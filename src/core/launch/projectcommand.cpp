// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/projectcommand.h"

#include "core/catalogue/installlayout.h"

namespace quintavo {

// Builds JClic's start in two forms from the same base folder and project, quoted text and
// separate strings, and projectCommand pairs both with the project folder as the folder to run in.
std::string projectCommandLine(std::string_view baseFolder, std::string_view project)
{
    std::string line = "java -jar \"";
    line.append(installPath(baseFolder, kJClicArchive));
    line.append("\" \"");
    line.append(project);
    line.append("\"");
    return line;
}

std::vector<std::string> projectArguments(std::string_view baseFolder, std::string_view project)
{
    // The paths carry no quotes here, since each string is already one whole argument.
    return {std::string(kJavaProgram), "-jar", installPath(baseFolder, kJClicArchive), std::string(project)};
}

platform::ProgramCommand projectCommand(std::string_view baseFolder, std::string_view project)
{
    return {projectArguments(baseFolder, project), projectCommandLine(baseFolder, project),
            installPath(baseFolder, kProjectFolder)};
}

} // namespace quintavo
