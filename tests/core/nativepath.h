// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/pathsyntax.h"

#include <algorithm>
#include <string>

namespace quintavo::test {

// A path below the install folder written with "/", as the platform writes it: the
// launcher joins the names of such paths with the platform's separator.
inline std::string native(std::string path)
{
    std::replace(path.begin(), path.end(), '/', platform::kPathSeparator);
    return path;
}

// `text` with the archive's relative path written as the platform writes it.
inline std::string withNativeArchive(std::string text)
{
    const std::string archive = "jar/jclic.jar";
    if (const auto at = text.find(archive); at != std::string::npos)
        text.replace(at, archive.size(), native(archive));
    return text;
}

} // namespace quintavo::test
