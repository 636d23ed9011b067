// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/workingfolder.h"

#include "win32/systempath.h"
#include "win32/systemtext.h"
#include "platform/widetext.h"

#include <windows.h>

namespace quintavo::platform {

namespace {

// Reads and changes the process's working folder, turning Windows's error numbers into
// FolderError. Entering and restoring both go through enterSystemFolder, and both the current and
// the saved folder are read by currentSystemFolder. The working folder is shared by all threads of
// the process. Destroying a SavedWorkingFolder does not go back; only restore() does.
FolderError lastFolderError()
{
    const DWORD code = GetLastError();
    FolderFailure failure = FolderFailure::Other;
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        failure = FolderFailure::Missing;
        break;
    case ERROR_DIRECTORY:
        failure = FolderFailure::NotAFolder;
        break;
    case ERROR_TOO_MANY_OPEN_FILES:
        failure = FolderFailure::TooManyOpenFiles;
        break;
    case ERROR_ACCESS_DENIED:
        failure = FolderFailure::AccessDenied;
        break;
    default:
        break;
    }
    return {failure, static_cast<int>(code)};
}

std::optional<FolderError> enterSystemFolder(const std::wstring& folder)
{
    if (SetCurrentDirectoryW(folder.c_str()))
        return std::nullopt;
    return lastFolderError();
}

std::wstring currentSystemFolder()
{
    return systemText([](wchar_t* buffer, DWORD room) { return GetCurrentDirectoryW(room, buffer); });
}

} // namespace

struct SavedWorkingFolder::Handle {
    // Kept as the system gave it, so going back needs no conversion.
    std::wstring folder;
};

std::optional<FolderError> enterFolder(const std::string& folder)
{
    return enterSystemFolder(systemPath(folder));
}

std::string currentFolder()
{
    return fromWide(currentSystemFolder());
}

SavedWorkingFolder::SavedWorkingFolder()
    : m_handle(std::make_unique<Handle>())
{
    m_handle->folder = currentSystemFolder();
    // Empty text means the call failed; its error number must be read before another system call
    // replaces it.
    if (m_handle->folder.empty())
        m_failure = lastFolderError();
}

SavedWorkingFolder::~SavedWorkingFolder() = default;

std::optional<FolderError> SavedWorkingFolder::restore() const
{
    // With no folder noted there is nowhere to return to, so the failure from construction is
    // given again.
    if (m_failure)
        return m_failure;
    return enterSystemFolder(m_handle->folder);
}

} // namespace quintavo::platform
