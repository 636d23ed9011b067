// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/workingfolder.h"

namespace quintavo::platform {

// The neutral reason for an errno value from chdir, open or fchdir.
[[nodiscard]] FolderError folderErrorOf(int error);

} // namespace quintavo::platform
