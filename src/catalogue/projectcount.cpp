// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectcount.h"

#include "folderentries.h"

namespace quintavo {

// Counts a folder's entries that fit a pattern and words the banner text; an absent count becomes
// 0.
long long countMatchingEntries(const std::string& folder, std::string_view pattern)
{
    return countMatchingNames(folder, pattern).value_or(0);
}

std::string bannerText(long long count)
{
    return std::to_string(count) + " PROYECTOS";
}

} // namespace quintavo
