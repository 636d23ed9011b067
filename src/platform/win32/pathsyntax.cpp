// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pathsyntax.h"

namespace quintavo::platform {

namespace {

// Tells the parts of a Windows path by its characters alone, without asking the system.
bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool isDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

const char kPathSeparator = '\\';
const char kPathListSeparator = ';';

bool endsFolderPart(char c)
{
    return c == '\\' || c == '/' || c == ':';
}

bool isAbsolutePath(std::string_view path)
{
    // "C:\x" is absolute; "C:x" and "\x" are not, since they hang on the current folder or drive.
    if (path.size() >= 3 && isDriveLetter(path[0]) && path[1] == ':' && isSeparator(path[2]))
        return true;
    return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

} // namespace quintavo::platform
