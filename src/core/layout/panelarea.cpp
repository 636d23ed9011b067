// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/panelarea.h"

#include <algorithm>

namespace quintavo::layout {

Bounds insideBevels(Size client, design::Bevel outer, design::Bevel inner)
{
    const int inset = (outer != design::Bevel::None) + (inner != design::Bevel::None);
    return {inset, inset, std::max(0, client.width - 2 * inset), std::max(0, client.height - 2 * inset)};
}

} // namespace quintavo::layout
