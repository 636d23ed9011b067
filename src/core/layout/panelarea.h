// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/buttonface.h"
#include "core/layout/designedlayout.h"

#include <vector>

namespace quintavo::layout {

// A panel's client area less 1 pixel on each side for every bevel it draws: where its
// children dock and its caption is centred. Never less than empty.
[[nodiscard]] Bounds insideBevels(Size client, design::Bevel outer, design::Bevel inner);

// The rings a panel's bevels are drawn as, outermost first, in the system's 3-D shades
// `light` and `dark`: the outer bevel along the panel's edges, the inner one 1 pixel
// inside it when there is an outer one, else along the edges; a raised bevel light on
// top and left and dark on bottom and right, a lowered one the other way round. A bevel
// with no room to show is left out.
std::vector<Ring> panelBevels(Size client, design::Bevel outer, design::Bevel inner, design::Colour light,
                              design::Colour dark);

// Where a one-line caption goes: centred horizontally in `area` (it may overflow both
// sides, to be clipped), and vertically on the height of a line of the font.
Bounds captionBounds(const Bounds& area, int textWidth, int lineHeight);

} // namespace quintavo::layout
