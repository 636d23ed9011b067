// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/projectlisting.h"

#include "core/catalogue/listingrules.h"
#include "core/catalogue/wildcardmask.h"

namespace quintavo {

FolderListing listFolder(const std::string& folder, std::string_view mask, std::string_view countMask,
                         platform::NameCollator& collator, const FolderRows& known)
{
    const auto patterns = splitMask(mask);
    const auto countPatterns = splitMask(countMask);
    FolderRowsBuilder rows(collator, known);
    long long count = 0;
    const bool opened = platform::forEachEntry(folder, [&](const platform::FolderEntry& entry) {
        const std::string_view name = entry.name();
        // Each entry is counted and listed once, whichever patterns it fits; only then is
        // its kind worked out.
        if (matchesAnyPattern(name, countPatterns))
            ++count;
        if (matchesAnyPattern(name, patterns) && isListable(entry.kind(), entry.hidden()))
            rows.add(name);
    });
    if (!opened)
        return {};
    return {std::move(rows).finish(), count};
}

} // namespace quintavo
