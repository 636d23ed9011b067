// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "folderrows.h"

#include <string>
#include <string_view>

namespace quintavo {

namespace platform {
class NameCollator;
}

// The rows of a list folder: for each pattern of `mask` in turn, the listable entries
// (regular files, not hidden) that fit it, each name once when the mask has several
// patterns, sorted by `collator`. Names listed in `known`, the folder's rows as last read,
// keep their sort keys. A folder that cannot be read gives no rows.
FolderRows listFolderRows(const std::string& folder, std::string_view mask, platform::NameCollator& collator,
                          const FolderRows& known = {});

} // namespace quintavo
