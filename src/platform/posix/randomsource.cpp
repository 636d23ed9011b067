// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/randomsource.h"

#include <cerrno>
#include <sys/random.h>

namespace quintavo::platform {

// Fills the span piece by piece, since getrandom may be interrupted or return fewer bytes than
// asked; an empty span succeeds without a system call.
bool fillRandom(std::span<std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t got = getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace quintavo::platform
