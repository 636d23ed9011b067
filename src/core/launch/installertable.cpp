// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/installertable.h"

#include "core/catalogue/installlayout.h"

namespace quintavo {

std::vector<std::string> matchingInstallers(std::string_view baseFolder,
                                            const std::function<std::string()>& readChoice)
{
    std::vector<std::string> paths;
    for (const InstallerRow& row : kInstallers) {
        // The text is read once per row, so a text that changes between the tests is
        // judged by each test as it stands at that moment.
        if (readChoice() == row.choice)
            paths.push_back(installPath(baseFolder, row.relativePath));
    }
    return paths;
}

platform::ProgramCommand installerCommand(const std::string& path)
{
    std::string folder = deriveBaseFolder(path);
    if (!folder.empty())
        folder.pop_back();
    return {{path}, "\"" + path + "\"", folder};
}

std::vector<platform::ProgramCommand> installerStarts(std::string_view baseFolder,
                                                      const std::function<std::string()>& readChoice)
{
    std::vector<platform::ProgramCommand> starts;
    for (const std::string& installer : matchingInstallers(baseFolder, readChoice))
        starts.push_back(installerCommand(installer));
    return starts;
}

} // namespace quintavo
