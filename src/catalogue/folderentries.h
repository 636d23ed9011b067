// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quintavo {

// What an entry is once symbolic links are followed.
enum class EntryKind {
    File,     // a regular file
    Folder,   // a directory
    System,   // a socket, FIFO or device
    Dangling, // a link whose target is missing or cannot be reached
};

// The one place that enumerates a folder. Calls `onEntry` with the name (raw bytes, as
// the directory holds them, valid during the call) and kind of each entry (never "." or
// "..") whose name fits `pattern`; false when the folder cannot be opened. Kinds are
// worked out only for the matching entries, and only with a stat call when the directory
// entry does not already tell.
bool forEachMatchingEntry(const std::string& folder, std::string_view pattern,
                          const std::function<void(std::string_view name, EntryKind kind)>& onEntry);

// How many entries (never "." or "..") have names that fit `pattern`, whatever they are;
// nothing when the folder cannot be opened. Only the names are looked at.
std::optional<long long> countMatchingNames(const std::string& folder, std::string_view pattern);

// Hidden entries start with "."; the list shows regular files only.
bool isHidden(std::string_view name);
bool isListable(std::string_view name, EntryKind kind);

} // namespace quintavo
