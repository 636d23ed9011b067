// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderentries.h"

#include "win32/systempath.h"
#include "platform/widetext.h"

#include <windows.h>

#include <optional>

namespace quintavo::platform {

namespace {

class FindHandle {
public:
    explicit FindHandle(HANDLE handle)
        : m_handle(handle)
    {
    }
    ~FindHandle()
    {
        if (valid())
            FindClose(m_handle);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;

    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

bool isFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(systemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isDotOrDotDot(const wchar_t* name)
{
    return std::wstring_view(name) == L"." || std::wstring_view(name) == L"..";
}

EntryKind kindOfAttributes(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Folder;
    if (attributes & FILE_ATTRIBUTE_SYSTEM)
        return EntryKind::System;
    return EntryKind::File;
}

// The attributes of what a link leads to. Only opening it goes through the link, the
// attribute calls read the link itself; a missing target, or an entry removed since it
// was listed, gives nothing.
std::optional<DWORD> targetAttributes(const std::wstring& path)
{
    const HANDLE target = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (target == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(target, &information);
    CloseHandle(target);
    if (!known)
        return std::nullopt;
    return information.dwFileAttributes;
}

// An entry as the listing found it. The attributes come with the name; only a link (a
// symbolic link or a junction) costs one more call, to read what it leads to. Other
// reparse points (cloud placeholders, deduplicated files) are what their attributes say.
class Entry final : public FolderEntry {
public:
    Entry(const std::string& folder, const WIN32_FIND_DATAW& data, const std::string& name)
        : m_folder(folder)
        , m_data(data)
        , m_name(name)
    {
    }

    std::string_view name() const override { return m_name; }

    EntryKind kind() const override
    {
        // With the reparse attribute, the listing gives the reparse point's tag here.
        const bool link = (m_data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            && IsReparseTagNameSurrogate(m_data.dwReserved0);
        if (!link)
            return kindOfAttributes(m_data.dwFileAttributes);
        const std::optional<DWORD> target = targetAttributes(systemPath(m_folder, m_name));
        return target ? kindOfAttributes(*target) : EntryKind::Dangling;
    }

    bool hidden() const override { return m_data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN; }

private:
    const std::string& m_folder;
    const WIN32_FIND_DATAW& m_data;
    const std::string& m_name;
};

// Wine keeps every name of a folder it lists, three times over (as read, in UTF-16 and
// as an 8.3 name: about 200 bytes an entry), until the process next asks for a folder's
// entries. Asking for this one folder's own entry, right after, lets it free them at
// once instead of holding tens of megabytes while the window is built. On Windows it is
// one cheap look-up.
void releaseListedNames(const std::string& folder)
{
    WIN32_FIND_DATAW data{};
    const FindHandle find(FindFirstFileExW(systemPath(folder).c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                           nullptr, 0));
}

bool listEntries(const std::string& folder, const std::function<void(const FolderEntry&)>& onEntry)
{
    // Every name is read and matched by the caller: the system's own wildcards would also
    // match the 8.3 short names ("NOTES~1.ZIP" for "notes.zipx").
    const std::wstring pattern = systemPath(folder, "*");
    WIN32_FIND_DATAW data{};
    const FindHandle find(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!find.valid()) {
        // A drive's root has no "." and "..": nothing found in a folder is an empty one.
        return GetLastError() == ERROR_FILE_NOT_FOUND && isFolder(folder);
    }
    std::string name;
    do {
        if (isDotOrDotDot(data.cFileName))
            continue;
        fromWide(data.cFileName, name);
        onEntry(Entry(folder, data, name));
    } while (FindNextFileW(find.get(), &data));
    return true;
}

} // namespace

bool forEachEntry(const std::string& folder, const std::function<void(const FolderEntry&)>& onEntry)
{
    const bool listed = listEntries(folder, onEntry);
    if (listed)
        releaseListedNames(folder);
    return listed;
}

} // namespace quintavo::platform
