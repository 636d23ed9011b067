// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/projectcount.h"

#include "core/texts/usertexts.h"

namespace quintavo {

// Joins digits and fixed text directly; any space between comes from the constant.
std::string bannerText(long long count)
{
    return std::to_string(count).append(texts::kProjectsAfterCount);
}

} // namespace quintavo
