// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filereader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quintavo::platform {

struct FileReader::Handle {
    int descriptor = -1;
    std::uint64_t size = 0;

    Handle(int opened, std::uint64_t bytes)
        : descriptor(opened)
        , size(bytes)
    {
    }
    ~Handle() { close(descriptor); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

FileReader::FileReader(std::unique_ptr<Handle> handle)
    : m_handle(std::move(handle))
{
}
FileReader::FileReader(FileReader&&) noexcept = default;
FileReader& FileReader::operator=(FileReader&&) noexcept = default;
FileReader::~FileReader() = default;

std::uint64_t FileReader::size() const
{
    return m_handle->size;
}

std::optional<std::size_t> FileReader::read(std::span<char> buffer)
{
    ssize_t got = 0;
    do {
        got = ::read(m_handle->descriptor, buffer.data(), buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return std::nullopt;
    return static_cast<std::size_t>(got);
}

std::optional<FileReader> openForReading(const std::string& path)
{
    // O_NONBLOCK keeps a FIFO with no writer from holding the open; a regular file reads
    // the same with it.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return std::nullopt;
    }
    return FileReader(std::make_unique<FileReader::Handle>(descriptor, static_cast<std::uint64_t>(status.st_size)));
}

bool isRegularFile(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace quintavo::platform
