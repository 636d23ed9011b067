// SPDX-License-Identifier: GPL-3.0-or-later
#include "installfolder.h"

#include <unistd.h>

namespace quintavo {

// Finds the running program and builds paths from its folder. A failed lookup gives an empty path,
// which deriveBaseFolder keeps empty and joinPath turns into a relative name.
std::string executablePath()
{
    std::string path(256, '\0');
    for (;;) {
        // readlink adds no closing zero and cuts silently, so the buffer doubles from 256 until
        // the result leaves room.
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            return {};
        // A result that fills the buffer may have been cut short.
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string deriveBaseFolder(std::string_view executablePath)
{
    const auto slash = executablePath.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // The slash is kept: "/opt/app/run" gives "/opt/app/".
    return std::string(executablePath.substr(0, slash + 1));
}

std::string joinPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    path += name;
    return path;
}

} // namespace quintavo
