// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quintavo::platform {

// What an entry is, links followed.
enum class EntryKind {
    File,     // a regular file
    Folder,   // a directory
    System,   // a socket, FIFO or device on POSIX; an entry marked "system" on Windows
    Dangling, // a link whose target is missing or cannot be reached
};

// One entry of a folder, valid during the call that hands it over. Its kind is worked
// out only when asked, so a reader that looks at names alone costs no extra system call.
class FolderEntry {
public:
    virtual std::string_view name() const = 0;
    virtual EntryKind kind() const = 0;
    // Hidden: a name starting with "." on POSIX; the hidden attribute on Windows.
    virtual bool hidden() const = 0;

protected:
    ~FolderEntry() = default;
};

// The one place that enumerates a folder: calls `onEntry` for each entry but "." and
// "..", in the order the system gives them. False when the folder cannot be opened.
[[nodiscard]] bool forEachEntry(const std::string& folder, const std::function<void(const FolderEntry&)>& onEntry);

} // namespace quintavo::platform
