// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo::platform {

// Paths are kept as byte strings: on POSIX the bytes the system holds, on Windows the
// UTF-16 names in WTF-8 (UTF-8 that also carries a lone surrogate), so no name is lost.

// The character that joins a folder and a name: "/" on POSIX, "\" on Windows.
extern const char kPathSeparator;

// Whether a path's folder part ends after `c`: "/" on POSIX; "\", "/" or ":" on Windows.
bool endsFolderPart(char c);

} // namespace quintavo::platform
