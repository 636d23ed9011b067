// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendingdeletion.h"

#include <windows.h>

#include <filesystem>
#include <random>
#include <string>

namespace quintavo::test {

// Probes whether a folder removed while a handle to it is open keeps its name although that handle
// reports no pending deletion; a failed setup answers false.
bool deletionHiddenFromHandles()
{
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quintavo-deletion-" + std::to_string(random()));
    if (!CreateDirectoryW(folder.c_str(), nullptr))
        return false;
    // Sharing deletion lets the removal below go ahead despite this handle; CreateFileW opens a
    // folder only with FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE open = CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (open == INVALID_HANDLE_VALUE) {
        RemoveDirectoryW(folder.c_str());
        return false;
    }
    RemoveDirectoryW(folder.c_str());
    FILE_STANDARD_INFO standard{};
    // A failed query counts as not told, just like a clear DeletePending.
    const bool told = GetFileInformationByHandleEx(open, FileStandardInfo, &standard, sizeof standard)
                      && standard.DeletePending;
    // Asked before CloseHandle, since closing the last handle completes a pending removal and the
    // name would be gone.
    const bool kept = GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES;
    CloseHandle(open);
    return kept && !told;
}

} // namespace quintavo::test
