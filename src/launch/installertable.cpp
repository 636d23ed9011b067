// SPDX-License-Identifier: GPL-3.0-or-later
#include "installertable.h"

namespace quintavo {

std::vector<std::string> matchingInstallers(std::string_view baseFolder,
                                            const std::function<std::string()>& readChoice)
{
    std::vector<std::string> paths;
    for (const InstallerRow& row : kInstallers) {
        // The text is read once per row, so a text that changes between the tests is
        // judged by each test as it stands at that moment.
        if (readChoice() != row.choice)
            continue;
        std::string path;
        path.reserve(baseFolder.size() + row.relativePath.size());
        path.append(baseFolder).append(row.relativePath);
        paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace quintavo
