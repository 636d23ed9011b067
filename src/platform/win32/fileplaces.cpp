// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fileplaces.h"

#include "win32/systempath.h"

#include <windows.h>

namespace quintavo::platform {

namespace {

// Tells files from folders by their Windows attributes and makes folders, missing parents
// included. A path whose attributes cannot be read counts as neither file nor folder.
DWORD attributesOf(const std::string& path)
{
    return GetFileAttributesW(systemPath(path).c_str());
}

bool isFolder(const std::string& path)
{
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

bool isExistingFile(const std::string& path)
{
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool makeFolder(const std::string& path)
{
    // CreateDirectoryW's error is read before isFolder, whose own call could replace it. A folder
    // already there is success, a file of that name is not.
    return !path.empty()
        && (CreateDirectoryW(systemPath(path).c_str(), nullptr)
            || (GetLastError() == ERROR_ALREADY_EXISTS && isFolder(path)));
}

bool makeFolders(const std::string& path)
{
    if (path.empty())
        return false;
    if (isFolder(path))
        return true;
    std::string parent = path;
    // Without this a closing separator would make the folder its own parent: "C:\a\b\" becomes
    // "C:\a\b", then the cut at 4 leaves "C:\a".
    while (!parent.empty() && (parent.back() == '\\' || parent.back() == '/'))
        parent.pop_back();
    const std::size_t cut = parent.find_last_of("\\/");
    parent.erase(cut == std::string::npos ? 0 : cut);
    // A drive ("C:") is never made, nor is anything above a folder that cannot be.
    if (!parent.empty() && !parent.ends_with(':') && !isFolder(parent) && !makeFolders(parent))
        return false;
    return makeFolder(path);
}

} // namespace quintavo::platform
