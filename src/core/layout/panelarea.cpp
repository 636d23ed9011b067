// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/panelarea.h"

#include <algorithm>

namespace quintavo::layout {

// Works out the geometry of a panel's bevels, the area inside them and its caption. The first two
// functions both count one pixel per side for each bevel that is not None, so the inside area
// begins where the rings end; a change to the bevel width has to be made in both.
Bounds insideBevels(Size client, design::Bevel outer, design::Bevel inner)
{
    // Each comparison adds 0 or 1, so the inset is 0, 1 or 2.
    const int inset = (outer != design::Bevel::None) + (inner != design::Bevel::None);
    return {inset, inset, std::max(0, client.width - 2 * inset), std::max(0, client.height - 2 * inset)};
}

std::vector<Ring> panelBevels(Size client, design::Bevel outer, design::Bevel inner, design::Colour light,
                              design::Colour dark)
{
    std::vector<Ring> rings;
    Bounds edge{0, 0, client.width, client.height};
    for (const design::Bevel bevel : {outer, inner}) {
        if (bevel == design::Bevel::None)
            continue;
        // A client 2 pixels wide shows its outer ring, but the edge left for the inner one is 0
        // wide and is skipped.
        if (edge.width > 0 && edge.height > 0) {
            const bool raised = bevel == design::Bevel::Raised;
            rings.push_back({edge, raised ? light : dark, raised ? dark : light});
        }
        edge = {edge.left + 1, edge.top + 1, edge.width - 2, edge.height - 2};
    }
    return rings;
}

Bounds captionBounds(const Bounds& area, int textWidth, int lineHeight)
{
    // Text 50 wide in an area 30 wide starts 10 pixels left of the area.
    return {area.left + (area.width - textWidth) / 2, area.top + (area.height - lineHeight) / 2, textWidth, lineHeight};
}

} // namespace quintavo::layout
