// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filereader.h"

#include "win32/systempath.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace quintavo::platform {

// Opens a disk file for reading from start to end and hands it out as a move-only reader that owns
// the Windows handle. openForReading checks the file and takes its size once; each read then goes
// on from where the last one stopped, and the handle closes with the reader.
struct FileReader::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
    std::uint64_t size = 0;

    Handle(HANDLE opened, std::uint64_t bytes)
        : file(opened)
        , size(bytes)
    {
    }
    // Closes without a check, so a Handle must be built only on a file that did open.
    ~Handle() { CloseHandle(file); }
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
    // The size at opening: a file that grows or shrinks later does not change it.
    return m_handle->size;
}

std::optional<std::size_t> FileReader::read(std::span<char> buffer)
{
    DWORD got = 0;
    // At most 1 MiB a call, which also keeps the size within a DWORD; a larger buffer is filled
    // only in part, so callers must loop.
    const DWORD room = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1 << 20));
    if (!ReadFile(m_handle->file, buffer.data(), room, &got, nullptr))
        return std::nullopt;
    // Zero means the end of the file, unlike nullopt, which is a failed read.
    return got;
}

std::optional<FileReader> openForReading(const std::string& path)
{
    // Others may go on reading, writing and even replacing the file while it is served,
    // as a teacher copying projects expects.
    const HANDLE file = CreateFileW(systemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER size{};
    // Pipes and devices can be opened by path too, but have no fixed size to give. No Handle owns
    // the file yet, so it is closed by hand.
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return std::nullopt;
    }
    return FileReader(std::make_unique<FileReader::Handle>(file, static_cast<std::uint64_t>(size.QuadPart)));
}

bool isRegularFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(systemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace quintavo::platform
