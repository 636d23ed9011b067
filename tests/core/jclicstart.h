// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nativepath.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quintavo::test {

// How JClic opens a project, written here by hand once for the tests of the platform
// layer and of the windows: java, -jar, the archive jar/jclic.jar under the base folder,
// and the project. The core's own test states the same rule in a table of its own.

// The arguments java gets after its own name.
inline std::vector<std::string> jclicArguments(const std::string& baseFolder, const std::string& project)
{
    return {"-jar", baseFolder + native("jar/jclic.jar"), project};
}

// The same as a Windows command line takes them after "java ": the archive and the
// project quoted.
inline std::string jclicParameters(const std::string& baseFolder, const std::string& project)
{
    const std::vector<std::string> arguments = jclicArguments(baseFolder, project);
    std::string parameters;
    for (std::size_t i = 0; i + 2 < arguments.size(); ++i)
        parameters += arguments[i] + " ";
    return parameters + "\"" + arguments[arguments.size() - 2] + "\" \"" + arguments.back() + "\"";
}

// The one command line a Windows start gets.
inline std::string jclicCommandLine(const std::string& baseFolder, const std::string& project)
{
    return "java " + jclicParameters(baseFolder, project);
}

} // namespace quintavo::test
