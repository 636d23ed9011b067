// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/docking.h"

#include <algorithm>

namespace quintavo::layout {

// Docks in three passes that narrow one strip between `top` and `bottom`: top items take from
// above, bottom items from below, and client items get the rest, wherever they stand in the list.
// In a 100-pixel area, a top item of 30 leaves a bottom item of 80 only 70, and the client item 0.
std::vector<Bounds> dock(const Bounds& area, const std::vector<DockItem>& items)
{
    std::vector<Bounds> result;
    result.reserve(items.size());
    for (const DockItem& item : items)
        result.push_back(item.bounds);

    int top = area.top;
    int bottom = area.top + area.height;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].align != Align::Top)
            continue;
        // The outer max also turns a negative item height or a negative area height into 0, so
        // `top` never moves back up.
        const int height = std::max(0, std::min(items[i].bounds.height, bottom - top));
        result[i] = {area.left, top, area.width, height};
        top += height;
    }
    // The index is tested before it is decremented, so the unsigned counter handles item 0 and
    // then stops.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].align != Align::Bottom)
            continue;
        const int height = std::max(0, std::min(items[i].bounds.height, bottom - top));
        bottom -= height;
        result[i] = {area.left, bottom, area.width, height};
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The strip is not used up here, so several client items would all get the same bounds.
        if (items[i].align == Align::Client)
            result[i] = {area.left, top, area.width, std::max(0, bottom - top)};
    }
    return result;
}

} // namespace quintavo::layout
