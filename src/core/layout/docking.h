// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/resizemath.h"

#include <vector>

namespace quintavo::layout {

// Where a control sits in its parent: free, or docked along an edge or in what is left.
enum class Align { None, Top, Bottom, Client };

struct DockItem {
    Align align = Align::None;
    Bounds bounds; // the item's current bounds
};

// The bounds docking gives each item inside `area`, with the items in their stacking
// order, top to bottom: top items stack downward from the top edge in that order, keeping
// their heights; bottom items stack upward from the bottom edge, the last one nearest to
// it; the client item takes what is left. Free items keep their bounds.
[[nodiscard]] std::vector<Bounds> dock(const Bounds& area, const std::vector<DockItem>& items);

} // namespace quintavo::layout
