// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/listingrules.h"

#include "core/catalogue/wildcardmask.h"

namespace quintavo {

bool isListable(platform::EntryKind kind, bool hidden)
{
    return kind == platform::EntryKind::File && !hidden;
}

bool forEachMatchingEntry(const std::string& folder, std::string_view mask,
                          const std::function<void(const platform::FolderEntry&)>& onEntry)
{
    const auto patterns = splitMask(mask);
    return platform::forEachEntry(folder, [&](const platform::FolderEntry& entry) {
        if (matchesAnyPattern(entry.name(), patterns))
            onEntry(entry);
    });
}

} // namespace quintavo
