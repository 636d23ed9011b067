// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectfolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace quintavo {

namespace {

// Holds the working folder the process had, to go back to it after a trial. A path-only
// descriptor is enough for fchdir and needs no read permission on that folder.
class SavedFolder {
public:
    SavedFolder()
    {
#ifdef O_PATH
        m_descriptor = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
        m_descriptor = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
        if (m_descriptor < 0)
            throw InOutError(enterFailureMessage(errno, FailedStep::WayToFolder));
    }
    ~SavedFolder() { close(m_descriptor); }
    SavedFolder(const SavedFolder&) = delete;
    SavedFolder& operator=(const SavedFolder&) = delete;

    void restore() const
    {
        if (fchdir(m_descriptor) != 0)
            throw InOutError(enterFailureMessage(errno, FailedStep::WayToFolder));
    }

private:
    int m_descriptor = -1;
};

[[noreturn]] void throwEnterFailure(FailedStep step)
{
    throw InOutError(enterFailureMessage(errno, step));
}

// Enters the folder that holds `folder`, then `folder` itself by its last name, so the
// reason for a failure tells which of the two is missing.
void enterStepByStep(const std::string& folder)
{
    std::string_view path = folder;
    while (path.size() > 1 && path.ends_with('/'))
        path.remove_suffix(1);
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == path.size()) {
        if (!enterFolder(folder))
            throwEnterFailure(FailedStep::Folder);
        return;
    }
    const std::string parent(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
    if (!enterFolder(parent))
        throwEnterFailure(FailedStep::WayToFolder);
    if (!enterFolder(std::string(path.substr(slash + 1))))
        throwEnterFailure(FailedStep::Folder);
}

} // namespace

std::string enterFailureMessage(int error, FailedStep step)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return step == FailedStep::Folder ? "File not found" : "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(error);
    }
}

std::string enterProjectFolder(const std::string& folder)
{
    {
        const SavedFolder saved;
        try {
            enterStepByStep(folder);
        } catch (const InOutError&) {
            saved.restore();
            throw;
        }
        saved.restore();
    }
    if (!enterFolder(folder))
        throwEnterFailure(FailedStep::Folder);
    const std::string entered = currentFolder();
    return entered.empty() ? folder : entered;
}

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr)
            return buffer.data();
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

bool enterFolder(const std::string& folder)
{
    return chdir(folder.c_str()) == 0;
}

} // namespace quintavo
