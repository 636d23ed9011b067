// SPDX-License-Identifier: GPL-3.0-or-later
#include "clickrule.h"

namespace quintavo {

// Makes a selected file the current project if its extension is .zip in either case; any other
// selection leaves the current project as it was.
std::string_view extensionOf(std::string_view path)
{
    const auto dot = path.rfind('.');
    // A dot in a folder name does not count: "/a.b/c" has no extension.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return {};
    return path.substr(dot);
}

bool isProjectExtension(std::string_view extension)
{
    constexpr std::string_view project = ".zip";
    if (extension.size() != project.size())
        return false;
    for (std::size_t i = 0; i < project.size(); ++i) {
        const char c = extension[i];
        // Only ASCII letters are folded, whatever the locale.
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != project[i])
            return false;
    }
    return true;
}

void applyClickRule(const std::string& selectedPath, std::string& currentProject)
{
    if (isProjectExtension(extensionOf(selectedPath)))
        currentProject = selectedPath;
}

} // namespace quintavo
