// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/clickrule.h"

#include "core/catalogue/asciicase.h"
#include "core/catalogue/installlayout.h"

#include "platform/pathsyntax.h"

#include <algorithm>

namespace quintavo {

std::string_view extensionOf(std::string_view path)
{
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos
        || std::any_of(path.begin() + static_cast<std::ptrdiff_t>(dot), path.end(), platform::endsFolderPart))
        return {};
    return path.substr(dot);
}

bool isProjectExtension(std::string_view extension)
{
    return std::equal(extension.begin(), extension.end(), kProjectExtension.begin(), kProjectExtension.end(),
                      [](char c, char project) { return foldAscii(c) == project; });
}

void applyClickRule(const std::string& selectedPath, std::string& currentProject)
{
    if (isProjectExtension(extensionOf(selectedPath)))
        currentProject = selectedPath;
}

} // namespace quintavo
