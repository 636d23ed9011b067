// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlisting.h"

#include "folderentries.h"
#include "namecollator.h"
#include "wildcardmask.h"

#include <unordered_set>

namespace quintavo {

// Reads the folder anew for each pattern, gathers the listable names and sorts them together at
// the end, so rows are not left grouped by pattern.
std::vector<std::string> listFolderRows(const std::string& folder, std::string_view mask,
                                        NameCollator& collator)
{
    const auto patterns = splitMask(mask);
    const bool severalPatterns = patterns.size() > 1;
    std::vector<std::string> rows;
    std::unordered_set<std::string> seen;
    for (const auto pattern : patterns) {
        auto entries = readMatchingEntries(folder, pattern);
        // One failed read also drops the rows gathered for earlier patterns.
        if (!entries)
            return {};
        for (auto& entry : *entries) {
            if (!isListable(entry))
                continue;
            // With "*.zip;a*", "a.zip" fits twice and is kept once.
            if (severalPatterns && !seen.insert(entry.name).second)
                continue;
            rows.push_back(std::move(entry.name));
        }
    }
    if (rows.size() >= 2)
        collator.sort(rows);
    return rows;
}

} // namespace quintavo
