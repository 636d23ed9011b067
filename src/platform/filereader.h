// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace quintavo::platform {

// A regular file open for reading from the start, piece by piece, so a large file on a
// slow share is never held whole in memory.
class FileReader {
public:
    struct Handle;
    explicit FileReader(std::unique_ptr<Handle> handle);
    FileReader(FileReader&&) noexcept;
    FileReader& operator=(FileReader&&) noexcept;
    ~FileReader();

    // The file's size when it was opened.
    [[nodiscard]] std::uint64_t size() const;

    // The next bytes into `buffer`: how many came, 0 at the end; nothing on an error.
    [[nodiscard]] std::optional<std::size_t> read(std::span<char> buffer);

private:
    std::unique_ptr<Handle> m_handle;
};

// Opens the regular file at `path` (links followed); nothing when it is missing,
// unreadable or not a regular file. Opening never waits on a FIFO or a device.
[[nodiscard]] std::optional<FileReader> openForReading(const std::string& path);

// Whether `path` names a regular file (links followed).
[[nodiscard]] bool isRegularFile(const std::string& path);

} // namespace quintavo::platform
