// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlisting.h"

#include "listingrules.h"
#include "wildcardmask.h"

#include <string>
#include <unordered_set>

namespace quintavo {

FolderRows listFolderRows(const std::string& folder, std::string_view mask, platform::NameCollator& collator,
                          const FolderRows& known)
{
    const auto patterns = splitMask(mask);
    const bool severalPatterns = patterns.size() > 1;
    FolderRowsBuilder rows(collator, known);
    std::unordered_set<std::string> seen;
    for (const auto pattern : patterns) {
        const bool opened = forEachMatchingEntry(folder, pattern, [&](const platform::FolderEntry& entry) {
            if (!isListable(entry.kind(), entry.hidden()))
                return;
            if (severalPatterns && !seen.emplace(entry.name()).second)
                return;
            rows.add(entry.name());
        });
        if (!opened)
            return {};
    }
    return std::move(rows).finish();
}

} // namespace quintavo
