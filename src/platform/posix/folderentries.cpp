// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderentries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>

namespace quintavo::platform {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};
using DirectoryHandle = std::unique_ptr<DIR, DirectoryCloser>;

bool isDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

EntryKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    return EntryKind::System;
}

class DirectoryEntry final : public FolderEntry {
public:
    DirectoryEntry(DIR* directory, const dirent& entry)
        : m_directory(directory)
        , m_entry(entry)
    {
    }

    std::string_view name() const override { return m_entry.d_name; }
    bool hidden() const override { return m_entry.d_name[0] == '.'; }

    EntryKind kind() const override
    {
        switch (m_entry.d_type) {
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
        if (fstatat(dirfd(m_directory), m_entry.d_name, &status, 0) != 0)
            return EntryKind::Dangling;
        return kindOfMode(status.st_mode);
    }

private:
    DIR* m_directory;
    const dirent& m_entry;
};

} // namespace

bool forEachEntry(const std::string& folder, const std::function<void(const FolderEntry&)>& onEntry)
{
    const DirectoryHandle directory(opendir(folder.c_str()));
    if (!directory)
        return false;
    while (const dirent* entry = readdir(directory.get())) {
        if (!isDotOrDotDot(entry->d_name))
            onEntry(DirectoryEntry(directory.get(), *entry));
    }
    return true;
}

} // namespace quintavo::platform
