// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/executable.h"

#include <unistd.h>

namespace quintavo::platform {

std::string executablePath()
{
    std::string path(256, '\0');
    for (;;) {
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

} // namespace quintavo::platform
