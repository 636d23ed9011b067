// SPDX-License-Identifier: GPL-3.0-or-later
#include "docking.h"

#include <algorithm>

namespace quintavo {

namespace {

// Indices of the items docked at `edge`, nearest to that edge first.
std::vector<std::size_t> stackOrder(const std::vector<DockItem>& items, Align edge)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].align == edge)
            order.push_back(i);
    }
    // Ties keep their order in `items`, because the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return edge == Align::Top ? items[a].bounds.top() < items[b].bounds.top()
                                  : items[a].bounds.bottom() > items[b].bounds.bottom();
    });
    return order;
}

} // namespace

// Top items are placed first, then bottom ones, and Client items take what is left, so top items
// win when space is short. The result has one rectangle per item, at the same index; an item with
// any other alignment keeps its own bounds.
std::vector<QRect> dock(const QRect& area, const std::vector<DockItem>& items)
{
    std::vector<QRect> result;
    result.reserve(items.size());
    for (const DockItem& item : items)
        result.push_back(item.bounds);

    int top = area.top();
    // One past the last row, unlike QRect::bottom(), so `bottom - top` is the free height.
    int bottom = area.top() + area.height();
    for (std::size_t i : stackOrder(items, Align::Top)) {
        // With 100 free, heights 60 and 70 become 60 and 40, and later items get 0.
        const int height = std::max(0, std::min(items[i].bounds.height(), bottom - top));
        result[i] = QRect(area.left(), top, area.width(), height);
        top += height;
    }
    for (std::size_t i : stackOrder(items, Align::Bottom)) {
        const int height = std::max(0, std::min(items[i].bounds.height(), bottom - top));
        bottom -= height;
        result[i] = QRect(area.left(), bottom, area.width(), height);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].align == Align::Client)
            result[i] = QRect(area.left(), top, area.width(), std::max(0, bottom - top));
    }
    return result;
}

} // namespace quintavo
