// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectcommand.h"

namespace quintavo {

namespace {

// Builds the start of JClic in two forms, one quoted line and one argument vector, both taking the
// archive's path from here. No separator is added, so `baseFolder` must end with its own:
// "/opt/q/" gives "/opt/q/jar/jclic.jar".
std::string archivePath(std::string_view baseFolder)
{
    std::string path;
    path.reserve(baseFolder.size() + kJClicArchive.size());
    path.append(baseFolder).append(kJClicArchive);
    return path;
}

} // namespace

std::string projectCommandLine(std::string_view baseFolder, std::string_view project)
{
    std::string line = "java -jar \"";
    line.append(archivePath(baseFolder));
    line.append("\" \"");
    line.append(project);
    line.append("\"");
    return line;
}

std::vector<std::string> projectArguments(std::string_view baseFolder, std::string_view project)
{
    return {"java", "-jar", archivePath(baseFolder), std::string(project)};
}

} // namespace quintavo
