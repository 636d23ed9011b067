// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderwatch.h"

#include "win32/systempath.h"
#include "platform/widetext.h"

#include <windows.h>

#include <array>
#include <string_view>
#include <thread>
#include <utility>

namespace quintavo::platform {

namespace {

// The folder's path is looked at this often: a folder renamed or deleted tells its own
// handle nothing, and one that is gone is looked for until it is back.
constexpr DWORD kLookMilliseconds = 1000;

constexpr DWORD kNotices = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_ATTRIBUTES;

class Handle {
public:
    explicit Handle(HANDLE handle = nullptr)
        : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle)
    {
    }
    ~Handle()
    {
        if (m_handle != nullptr)
            CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    HANDLE m_handle;
};

// Opened for watching only, with every kind of sharing, so the folder and its files can
// still be renamed, moved and deleted while it is open.
Handle openFolder(const std::wstring& path, DWORD access, DWORD flags)
{
    return Handle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr));
}

// The folder open as `watched` is still the one at `path`, and not being deleted: a
// deleted folder stays until its last handle is closed.
bool stillAt(HANDLE watched, const std::wstring& path)
{
    FILE_STANDARD_INFO standard{};
    if (GetFileInformationByHandleEx(watched, FileStandardInfo, &standard, sizeof standard) && standard.DeletePending)
        return false;
    const Handle current = openFolder(path, 0, 0);
    BY_HANDLE_FILE_INFORMATION was{};
    BY_HANDLE_FILE_INFORMATION is{};
    return current && GetFileInformationByHandle(watched, &was) && GetFileInformationByHandle(current.get(), &is)
           && was.dwVolumeSerialNumber == is.dwVolumeSerialNumber && was.nFileIndexHigh == is.nFileIndexHigh
           && was.nFileIndexLow == is.nFileIndexLow;
}

bool startsWith(std::wstring_view text, std::wstring_view start)
{
    return text.substr(0, start.size()) == start;
}

} // namespace

struct FolderWatch::Shared {
    explicit Shared(std::function<void(FolderNews)> onNews)
        : news(std::move(onNews))
    {
    }

    NewsBox news;
    Handle stop{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

namespace {

enum class Watched { Gone, Stopped };

// Tells each change of the open folder until it is gone from its path or the watch stops.
Watched watchOpen(FolderWatch::Shared& shared, HANDLE folder, const std::wstring& path)
{
    const Handle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    alignas(DWORD) std::array<BYTE, 16384> buffer{};
    for (;;) {
        OVERLAPPED overlapped{};
        overlapped.hEvent = done.get();
        if (!done || !ReadDirectoryChangesW(folder, buffer.data(), static_cast<DWORD>(buffer.size()), FALSE, kNotices,
                                            nullptr, &overlapped, nullptr))
            return Watched::Gone;
        const std::array<HANDLE, 2> waits{done.get(), shared.stop.get()};
        DWORD woke = WAIT_TIMEOUT;
        while ((woke = WaitForMultipleObjects(2, waits.data(), FALSE, kLookMilliseconds)) == WAIT_TIMEOUT) {
            if (!stillAt(folder, path))
                break;
        }
        DWORD length = 0;
        if (woke != WAIT_OBJECT_0) {
            // The buffer is the system's until the read is cancelled.
            CancelIoEx(folder, &overlapped);
            GetOverlappedResult(folder, &overlapped, &length, TRUE);
            return woke == WAIT_TIMEOUT ? Watched::Gone : Watched::Stopped;
        }
        // A read that could not hold every change (none told, or the enumeration error)
        // is a change all the same; any other failure means the folder went.
        if (!GetOverlappedResult(folder, &overlapped, &length, FALSE) && GetLastError() != ERROR_NOTIFY_ENUM_DIR)
            return Watched::Gone;
        shared.news.tell(FolderNews::Changed);
        // The news may be the folder's own going: the read it brings must not be the last.
        if (!stillAt(folder, path))
            return Watched::Gone;
    }
}

void watch(const std::shared_ptr<FolderWatch::Shared>& shared, const std::string& folder)
{
    if (onNetworkShare(folder) || !shared->stop) {
        shared->news.tell(FolderNews::Unwatched);
        return;
    }
    const std::wstring path = systemPath(folder);
    bool gone = false;
    for (;;) {
        const Handle open = openFolder(path, FILE_LIST_DIRECTORY, FILE_FLAG_OVERLAPPED);
        if (!open) {
            const DWORD error = GetLastError();
            // A folder being deleted denies access until its last handle closes.
            if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && error != ERROR_ACCESS_DENIED) {
                shared->news.tell(FolderNews::Unwatched);
                return;
            }
            gone = true;
            if (WaitForSingleObject(shared->stop.get(), kLookMilliseconds) != WAIT_TIMEOUT)
                return;
            continue;
        }
        if (std::exchange(gone, false))
            shared->news.tell(FolderNews::Changed);
        if (watchOpen(*shared, open.get(), path) == Watched::Stopped)
            return;
        gone = true;
        shared->news.tell(FolderNews::Changed);
    }
}

} // namespace

std::shared_ptr<FolderWatch::Shared> FolderWatch::begin(const std::string& folder,
                                                       std::function<void(FolderNews)> onNews)
{
    auto shared = std::make_shared<Shared>(std::move(onNews));
    std::thread([shared, folder] { watch(shared, folder); }).detach();
    return shared;
}

void FolderWatch::end(Shared& shared)
{
    shared.news.close();
    if (shared.stop)
        SetEvent(shared.stop.get());
}

bool onNetworkShare(const std::string& folder)
{
    const std::wstring given = toWide(folder);
    const DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    std::wstring path(size, L'\0');
    if (size == 0 || GetFullPathNameW(given.c_str(), size, path.data(), nullptr) == 0)
        return false;
    // "\\server\share\..." or "\\?\UNC\server\share\..."; "\\?\X:\..." and "\\.\..." name
    // a local path or a device.
    if (startsWith(path, L"\\\\?\\UNC\\"))
        return true;
    if (startsWith(path, L"\\\\?\\"))
        path.erase(0, 4);
    else if (startsWith(path, L"\\\\"))
        return !startsWith(path, L"\\\\.\\");
    if (path.size() < 2 || path[1] != L':')
        return false;
    const std::wstring root = path.substr(0, 2) + L"\\";
    return GetDriveTypeW(root.c_str()) == DRIVE_REMOTE;
}

} // namespace quintavo::platform
