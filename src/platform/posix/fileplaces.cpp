// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fileplaces.h"

#include <cerrno>

#include <sys/stat.h>

namespace quintavo::platform {

namespace {

bool isFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

bool isExistingFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool makeFolder(const std::string& path)
{
    return !path.empty() && (::mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && isFolder(path)));
}

bool makeFolders(const std::string& path)
{
    if (path.empty())
        return false;
    if (isFolder(path))
        return true;
    const std::size_t cut = path.find_last_not_of('/');
    const std::size_t parentEnd = cut == std::string::npos ? std::string::npos : path.rfind('/', cut);
    if (parentEnd != std::string::npos && parentEnd > 0 && !makeFolders(path.substr(0, parentEnd)))
        return false;
    return makeFolder(path);
}

} // namespace quintavo::platform
