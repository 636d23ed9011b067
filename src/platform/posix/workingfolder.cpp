// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/workingfolder.h"

#include "posix/folderfailure.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace quintavo::platform {

// Enters, reports and restores the working folder, and sorts the errno of a failed step into a
// FolderFailure while keeping the number itself. The working folder belongs to the whole process,
// so a change here reaches its other threads too. SavedWorkingFolder holds the folder open from
// construction, so restore() returns to that same folder even if it has been renamed since.
FolderError folderErrorOf(int error)
{
    switch (error) {
    case ENOENT:
        return {FolderFailure::Missing, error};
    case ENOTDIR:
        return {FolderFailure::NotAFolder, error};
    case EMFILE:
    case ENFILE:
        return {FolderFailure::TooManyOpenFiles, error};
    case EACCES:
    case EPERM:
        return {FolderFailure::AccessDenied, error};
    default:
        return {FolderFailure::Other, error};
    }
}

std::optional<FolderError> enterFolder(const std::string& folder)
{
    if (chdir(folder.c_str()) == 0)
        return std::nullopt;
    return folderErrorOf(errno);
}

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    for (;;) {
        // ERANGE means the path and its closing NUL did not fit, so the buffer doubles, 4096 to
        // 8192 and on; another error gives an empty string.
        if (getcwd(buffer.data(), buffer.size()) != nullptr)
            return buffer.data();
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

// A path-only descriptor is enough for fchdir and needs no read permission on the folder.
struct SavedWorkingFolder::Handle {
    int descriptor = -1;
};

SavedWorkingFolder::SavedWorkingFolder()
    : m_handle(std::make_unique<Handle>())
{
#ifdef O_PATH
    m_handle->descriptor = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
    m_handle->descriptor = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    // A constructor cannot return the error, so it is kept for restore() to report.
    if (m_handle->descriptor < 0)
        m_failure = folderErrorOf(errno);
}

SavedWorkingFolder::~SavedWorkingFolder()
{
    if (m_handle->descriptor >= 0)
        close(m_handle->descriptor);
}

std::optional<FolderError> SavedWorkingFolder::restore() const
{
    if (m_failure)
        return m_failure;
    if (fchdir(m_handle->descriptor) != 0)
        return folderErrorOf(errno);
    return std::nullopt;
}

} // namespace quintavo::platform
