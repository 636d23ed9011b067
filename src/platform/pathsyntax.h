// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quintavo::platform {

// Paths are kept as byte strings: on POSIX the bytes the system holds, on Windows the
// UTF-16 names in WTF-8 (UTF-8 that also carries a lone surrogate), so no name is lost.

// The character that joins a folder and a name: "/" on POSIX, "\" on Windows.
extern const char kPathSeparator;

// Whether a path's folder part ends after `c`: "/" on POSIX; "\", "/" or ":" on Windows.
[[nodiscard]] bool endsFolderPart(char c);

// The character between the folders of a search list such as PATH: ":" on POSIX, ";" on
// Windows.
extern const char kPathListSeparator;

// Whether `path` names the same place whatever the working folder and drive: it starts
// with "/" on POSIX; with a drive and its root ("C:\") or two separators (a share, "\\?\")
// on Windows, where "\x" and "C:x" still depend on the working folder.
[[nodiscard]] bool isAbsolutePath(std::string_view path);

} // namespace quintavo::platform
