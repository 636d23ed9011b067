// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/smallfile.h"

#include "posix/filedescriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintavo::platform {

// Reads a small file whole through one descriptor, so the fstat checks and the reads concern the
// same file even if the path is replaced meanwhile.
std::optional<std::string> readSmallRegularFile(const std::string& path, std::size_t maxSize)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return std::nullopt;

    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0
        || static_cast<unsigned long long>(status.st_size) > maxSize)
        return std::nullopt;

    // One spare byte tells a file that grew since fstat from one that is exactly full.
    const std::size_t expected = static_cast<std::size_t>(status.st_size);
    std::string data(expected + 1, '\0');
    std::size_t filled = 0;
    while (filled < data.size()) {
        const ssize_t got = ::read(file.get(), data.data() + filled, data.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    // For a file of 10 bytes there is room for 11: an eleventh byte means it grew, and it is
    // refused. One that shrank is returned at its shorter length, which is why the string is cut
    // to what was read.
    if (filled > expected)
        return std::nullopt;
    data.resize(filled);
    return data;
}

} // namespace quintavo::platform
