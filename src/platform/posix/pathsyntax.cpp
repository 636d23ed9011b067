// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pathsyntax.h"

namespace quintavo::platform {

// The POSIX path rules for callers that stay platform-neutral: only a leading slash makes a path
// absolute.
const char kPathSeparator = '/';
const char kPathListSeparator = ':';

bool endsFolderPart(char c)
{
    return c == '/';
}

bool isAbsolutePath(std::string_view path)
{
    return path.starts_with('/');
}

} // namespace quintavo::platform
