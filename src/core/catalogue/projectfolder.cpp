// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/projectfolder.h"

#include "core/texts/usertexts.h"

#include "platform/pathsyntax.h"

#include <algorithm>
#include <string_view>

namespace quintavo {

namespace {

void enterOrThrow(const std::string& folder, FailedStep step)
{
    if (const auto error = platform::enterFolder(folder))
        throw InOutError(enterFailureMessage(*error, step));
}

void restoreOrThrow(const platform::SavedWorkingFolder& saved)
{
    if (const auto error = saved.restore())
        throw InOutError(enterFailureMessage(*error, FailedStep::WayToFolder));
}

// Enters the folder that holds `folder`, then `folder` itself by its last name, so the
// reason for a failure tells which of the two is missing.
void enterStepByStep(const std::string& folder)
{
    std::string_view path = folder;
    while (path.size() > 1 && platform::endsFolderPart(path.back()))
        path.remove_suffix(1);
    const auto last = std::find_if(path.rbegin(), path.rend(), platform::endsFolderPart);
    const auto nameStart = static_cast<std::size_t>(path.rend() - last);
    if (last == path.rend() || nameStart == path.size()) {
        enterOrThrow(folder, FailedStep::Folder);
        return;
    }
    // The parent keeps its separator when it is a root ("/", or "C:\" on Windows), which
    // without it would name another folder.
    std::string_view parent = path.substr(0, nameStart - 1);
    if (parent.empty() || platform::endsFolderPart(parent.back()))
        parent = path.substr(0, nameStart);
    enterOrThrow(std::string(parent), FailedStep::WayToFolder);
    enterOrThrow(std::string(path.substr(nameStart)), FailedStep::Folder);
}

} // namespace

std::string enterFailureMessage(const platform::FolderError& error, FailedStep step)
{
    switch (error.failure) {
    case platform::FolderFailure::Missing:
    case platform::FolderFailure::NotAFolder:
        return std::string(step == FailedStep::Folder ? texts::kFileNotFound : texts::kInvalidFileName);
    case platform::FolderFailure::TooManyOpenFiles:
        return std::string(texts::kTooManyOpenFiles);
    case platform::FolderFailure::AccessDenied:
        return std::string(texts::kFileAccessDenied);
    case platform::FolderFailure::Other:
        break;
    }
    return texts::inOutError(error.code);
}

std::string enterProjectFolder(const std::string& folder)
{
    {
        const platform::SavedWorkingFolder saved;
        if (const auto& error = saved.failure())
            throw InOutError(enterFailureMessage(*error, FailedStep::WayToFolder));
        try {
            enterStepByStep(folder);
        } catch (const InOutError&) {
            restoreOrThrow(saved);
            throw;
        }
        restoreOrThrow(saved);
    }
    enterOrThrow(folder, FailedStep::Folder);
    const std::string entered = platform::currentFolder();
    return entered.empty() ? folder : entered;
}

} // namespace quintavo
