// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/layoutnode.h"

#include <vector>

namespace quintavo::layout {

// The stacking order of one container's docked children, and their docking. A child
// joins the stack when it is first seen docked, above the first one already there whose
// top lies below its own, so controls docked one after the other stack by the tops they
// were designed with; it keeps its place from then on, so bars squeezed to nothing come
// back in the order they had. A child that no longer docks, or is no longer inside the
// container, leaves the stack.
class DockStack {
public:
    // Restacks `children` (the container's own, in creation order) and places each
    // docked one where docking inside `area` puts it.
    void realign(const Bounds& area, const std::vector<LayoutNode*>& children);

    [[nodiscard]] const std::vector<LayoutNode*>& order() const { return m_order; }

private:
    std::vector<LayoutNode*> m_order;
};

} // namespace quintavo::layout
