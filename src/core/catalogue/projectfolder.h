// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/workingfolder.h"

#include <stdexcept>
#include <string>

namespace quintavo {

// An input/output failure whose message is the text the user is shown.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a folder could not be entered: a folder on the way, or the folder itself.
enum class FailedStep { WayToFolder, Folder };

// The user's text for a failure to enter a folder, by its reason.
[[nodiscard]] std::string enterFailureMessage(const platform::FolderError& error, FailedStep step);

// Tries the folder first (its parent, then the folder itself, then back to where the
// process was), and only then enters it for good, so a failure leaves the working
// folder as it was. Returns the working folder as the system reports it afterwards.
// Throws InOutError.
[[nodiscard]] std::string enterProjectFolder(const std::string& folder);

} // namespace quintavo
