// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/dockstack.h"

#include <algorithm>

namespace quintavo::layout {

namespace {

// Keeps a docking order that lasts from one call to the next. Each realign drops the nodes that
// left or no longer dock, inserts the newly docked ones by their present tops, then hands the
// whole order to dock() and places each node by its index in the result. Membership is tested by
// address alone.
bool contains(const std::vector<LayoutNode*>& nodes, const LayoutNode* node)
{
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

} // namespace

void DockStack::realign(const Bounds& area, const std::vector<LayoutNode*>& children)
{
    // A stacked child that has gone is only compared, never reached.
    std::erase_if(m_order, [&children](const LayoutNode* docked) {
        // The membership test must stay first: it short-circuits, so align() is called only on
        // nodes still among the children.
        return !contains(children, docked) || docked->align() == Align::None;
    });
    for (LayoutNode* child : children) {
        if (child->align() == Align::None || contains(m_order, child))
            continue;
        const int top = child->bounds().top;
        // The comparison is strict, so a newcomer goes after nodes with an equal top: 40 joining
        // 0, 40, 80 lands just before 80.
        const auto below = std::find_if(m_order.begin(), m_order.end(),
                                        [top](const LayoutNode* docked) { return docked->bounds().top > top; });
        m_order.insert(below, child);
    }

    // All bounds are copied before the first place() call, so moving one node cannot alter what
    // another is docked from.
    std::vector<DockItem> items;
    items.reserve(m_order.size());
    for (const LayoutNode* docked : m_order)
        items.push_back({docked->align(), docked->bounds()});
    const std::vector<Bounds> placed = dock(area, items);
    for (std::size_t i = 0; i < placed.size(); ++i)
        m_order[i]->place(placed[i]);
}

} // namespace quintavo::layout
