// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quintavo::platform {

// Why a folder could not be entered, in words of no particular system.
enum class FolderFailure {
    Missing,          // it, or a folder on its way, does not exist
    NotAFolder,       // it is a file
    TooManyOpenFiles, // the process or the system ran out of handles
    AccessDenied,
    Other,
};

struct FolderError {
    FolderFailure failure = FolderFailure::Other;
    int code = 0; // the system's own number (errno, GetLastError), for "I/O error N"
};

// Makes `folder` the working folder; nothing on success.
[[nodiscard]] std::optional<FolderError> enterFolder(const std::string& folder);

// The working folder as the system reports it; empty when it cannot tell.
[[nodiscard]] std::string currentFolder();

// The working folder at construction, to go back to after a trial. Needs no read
// permission on that folder.
class SavedWorkingFolder {
public:
    SavedWorkingFolder();
    ~SavedWorkingFolder();
    SavedWorkingFolder(const SavedWorkingFolder&) = delete;
    SavedWorkingFolder& operator=(const SavedWorkingFolder&) = delete;

    // Why the working folder could not be noted; nothing when it was.
    [[nodiscard]] const std::optional<FolderError>& failure() const { return m_failure; }

    // Goes back to the noted folder; nothing on success.
    [[nodiscard]] std::optional<FolderError> restore() const;

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    std::optional<FolderError> m_failure;
};

} // namespace quintavo::platform
