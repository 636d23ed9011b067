// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/listingrules.h"

#include "core/catalogue/wildcardmask.h"

namespace quintavo {

bool isListable(platform::EntryKind kind, bool hidden)
{
    return kind == platform::EntryKind::File && !hidden;
}

bool forEachMatchingEntry(const std::string& folder, std::string_view pattern,
                          const std::function<void(const platform::FolderEntry&)>& onEntry)
{
    return platform::forEachEntry(folder, [&](const platform::FolderEntry& entry) {
        if (matchesPattern(entry.name(), pattern))
            onEntry(entry);
    });
}

} // namespace quintavo
