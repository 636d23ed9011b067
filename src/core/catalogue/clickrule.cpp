// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/clickrule.h"

#include "core/catalogue/wildcardmask.h"

#include "platform/pathsyntax.h"

#include <algorithm>

namespace quintavo {

// Cuts a path down to its file name and tests that alone against the mask, so folder names have no
// say.
std::string_view fileNameOf(std::string_view path)
{
    const auto separator = std::find_if(path.rbegin(), path.rend(), platform::endsFolderPart);
    // For "a/b.zip" the distance is 2, leaving "b.zip"; with no separator it is 0.
    return path.substr(static_cast<std::size_t>(path.rend() - separator));
}

void applyClickRule(std::string_view projectMask, const std::string& selectedPath, std::string& currentProject)
{
    if (matchesMask(fileNameOf(selectedPath), projectMask))
        currentProject = selectedPath;
}

} // namespace quintavo
