// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/folderrows.h"

#include <string>
#include <string_view>

namespace quintavo {

namespace platform {
class NameCollator;
}

// What one listing of a folder gives: the rows a list shows and the banner's count.
struct FolderListing {
    FolderRows rows;
    // Every entry whose name fits the count mask, whatever it is, each once; 0 when the
    // folder cannot be read.
    long long count = 0;
};

// Lists `folder` once and applies both rules to each entry: the rows are the listable
// entries (regular files, not hidden) whose names fit a pattern of `mask`, sorted by
// `collator`; the count takes every entry whose name fits a pattern of `countMask` (none
// when it is empty). The project list passes its mask as both. A folder that
// holds exactly the names of `known`, its rows as last read, keeps their order with no
// sort. A folder that cannot be read gives no rows and a count of 0.
[[nodiscard]] FolderListing listFolder(const std::string& folder, std::string_view mask, std::string_view countMask,
                         platform::NameCollator& collator, const FolderRows& known = {});

} // namespace quintavo
