// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

class NameCollator;

// The rows of a list folder: for each pattern of `mask` in turn, the listable entries
// (regular files, not hidden) that fit it, each name once when the mask has several
// patterns, sorted by `collator`. A folder that cannot be read gives no rows.
std::vector<std::string> listFolderRows(const std::string& folder, std::string_view mask,
                                        NameCollator& collator);

} // namespace quintavo
