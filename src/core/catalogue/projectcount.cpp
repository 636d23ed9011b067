// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/projectcount.h"

#include "core/catalogue/listingrules.h"

namespace quintavo {

long long countMatchingEntries(const std::string& folder, std::string_view mask)
{
    long long count = 0;
    if (!forEachMatchingEntry(folder, mask, [&](const platform::FolderEntry&) { ++count; }))
        return 0;
    return count;
}

std::string bannerText(long long count)
{
    return std::to_string(count) + " PROYECTOS";
}

} // namespace quintavo
