// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programsearch.h"
#include "posix/programsearch.h"

#include "core/launch/searchfolders.h"
#include "platform/pathsyntax.h"

#include <climits>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace quintavo::platform {

namespace {

// PATH as the C library's own search reads it: the system's default list when unset.
std::string searchList()
{
    if (const char* path = std::getenv("PATH"))
        return path;
    // This first call only measures: the size confstr returns counts the closing NUL, which
    // pop_back() drops after the second call. Zero means the system has no such value.
    std::string list(confstr(_CS_PATH, nullptr, 0), '\0');
    if (list.empty())
        return list;
    confstr(_CS_PATH, list.data(), list.size());
    list.pop_back();
    return list;
}

bool isRunnableFile(const std::string& path)
{
    struct stat status {};
    // A folder can pass the X_OK test as well, so the regular-file test is what rules it out; stat
    // follows links, so a link to a program counts.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::vector<std::string> programCandidates(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return {name};
    std::vector<std::string> candidates;
    for (std::string& folder : programSearchFolders(searchList(), kPathListSeparator, isAbsolutePath)) {
        // "/usr/bin" needs the slash added, while "/" already ends in one and gives "/name".
        if (!folder.ends_with('/'))
            folder.push_back('/');
        candidates.push_back(folder + name);
    }
    return candidates;
}

std::string programLocation(std::string_view name)
{
    for (const std::string& candidate : programCandidates(std::string(name))) {
        if (!isRunnableFile(candidate))
            continue;
        char resolved[PATH_MAX];
        // The first runnable candidate decides: if realpath fails on it, the answer is empty and
        // later folders are not tried.
        return ::realpath(candidate.c_str(), resolved) ? std::string(resolved) : std::string();
    }
    return {};
}

} // namespace quintavo::platform
