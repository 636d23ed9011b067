// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/installlayout.h"

#include "platform/pathsyntax.h"

#include <algorithm>

namespace quintavo {

// Splits the folder part off a path and joins paths, adding separators only between parts, so a
// base folder's own final separator is not doubled.
std::string deriveBaseFolder(std::string_view executablePath)
{
    const auto last = std::find_if(executablePath.rbegin(), executablePath.rend(), platform::endsFolderPart);
    // base() points just past the separator found: "/opt/app/run" gives "/opt/app/". With none
    // found it is the beginning, so the result is empty.
    return std::string(executablePath.begin(), last.base());
}

std::string joinPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!path.empty() && !platform::endsFolderPart(path.back()))
        path += platform::kPathSeparator;
    path += name;
    return path;
}

std::string installPath(std::string_view baseFolder, RelativePath relative)
{
    std::string path(baseFolder);
    for (std::size_t i = 0; i < relative.size(); ++i) {
        if (i > 0)
            path += platform::kPathSeparator;
        path += relative[i];
    }
    return path;
}

} // namespace quintavo
