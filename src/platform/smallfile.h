// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quintavo::platform {

// The whole contents, as bytes, of the regular file at `path` when it holds at most
// `maxSize` bytes; nothing when it is missing, unreadable, larger, or not a regular file.
// Opening never waits, so a FIFO with no writer or a device cannot hold the caller up,
// and nothing but a regular file is read from.
//
// Only the Linux front end reads a file this way (its cursor file); Windows reads the
// cursor file itself, so the Win32 layer has no side of this.
[[nodiscard]] std::optional<std::string> readSmallRegularFile(const std::string& path, std::size_t maxSize);

} // namespace quintavo::platform
