// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"

#include "wildcardmask.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>

namespace quintavo {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};
using DirectoryHandle = std::unique_ptr<DIR, DirectoryCloser>;

bool isDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Calls `onMatch` for every entry whose name fits `pattern`; false when the folder
// cannot be opened.
template <typename OnMatch>
bool forEachMatchingDirent(const std::string& folder, std::string_view pattern, OnMatch onMatch)
{
    const DirectoryHandle directory(opendir(folder.c_str()));
    if (!directory)
        return false;
    while (const dirent* entry = readdir(directory.get())) {
        if (!isDotOrDotDot(entry->d_name) && matchesPattern(entry->d_name, pattern))
            onMatch(directory.get(), *entry);
    }
    return true;
}

EntryKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    return EntryKind::System;
}

EntryKind kindOf(DIR* directory, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_FIFO:
    case DT_SOCK:
    case DT_CHR:
    case DT_BLK:
        return EntryKind::System;
    default:
        break;
    }
    // A link, or a file system that does not fill in the type. An entry removed since
    // it was read cannot be opened either, so it counts as a dangling link.
    struct stat status {};
    if (fstatat(dirfd(directory), entry.d_name, &status, 0) != 0)
        return EntryKind::Dangling;
    return kindOfMode(status.st_mode);
}

} // namespace

bool forEachMatchingEntry(const std::string& folder, std::string_view pattern,
                          const std::function<void(std::string_view name, EntryKind kind)>& onEntry)
{
    return forEachMatchingDirent(folder, pattern, [&](DIR* directory, const dirent& entry) {
        onEntry(entry.d_name, kindOf(directory, entry));
    });
}

std::optional<long long> countMatchingNames(const std::string& folder, std::string_view pattern)
{
    long long count = 0;
    if (!forEachMatchingDirent(folder, pattern, [&](DIR*, const dirent&) { ++count; }))
        return std::nullopt;
    return count;
}

bool isHidden(std::string_view name)
{
    return name.starts_with('.');
}

bool isListable(std::string_view name, EntryKind kind)
{
    return kind == EntryKind::File && !isHidden(name);
}

} // namespace quintavo
