// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/searchfolders.h"

namespace quintavo {

// Cuts the list at each separator and copies the entries that isAbsolute accepts, keeping
// duplicates.
std::vector<std::string> programSearchFolders(std::string_view searchList, char separator,
                                              bool (*isAbsolute)(std::string_view))
{
    std::vector<std::string> folders;
    for (;;) {
        const std::size_t end = searchList.find(separator);
        const std::string_view entry = searchList.substr(0, end);
        if (isAbsolute(entry))
            folders.emplace_back(entry);
        // Tested after the entry is judged, so the last one, which no separator follows, still
        // counts.
        if (end == std::string_view::npos)
            return folders;
        searchList.remove_prefix(end + 1);
    }
}

} // namespace quintavo
