// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pathsyntax.h"

namespace quintavo::platform {

const char kPathSeparator = '\\';

bool endsFolderPart(char c)
{
    return c == '\\' || c == '/' || c == ':';
}

} // namespace quintavo::platform
