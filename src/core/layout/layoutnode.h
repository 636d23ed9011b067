// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/docking.h"
#include "core/layout/rescalestep.h"

#include <vector>

namespace quintavo::layout {

// One of a front end's controls as the layout rules see it: what rescaling needs of it,
// the controls inside it, where it docks, and a scope its changes count as one in. Each
// front end's controls provide it; the rules below only move, size and restyle them.
class LayoutNode : public Rescalable {
public:
    // Our controls directly inside this one, in creation order.
    virtual std::vector<LayoutNode*> childNodes() = 0;

    virtual Align align() const = 0;
    // Moves and sizes it where docking puts it, without redoing the docking.
    virtual void place(const Bounds& bounds) = 0;
    // Docks the children that ask for it; a control with none to dock does nothing.
    virtual void realign() = 0;
    // A container that keeps its own contents in proportion: a pass over the container
    // it sits in leaves what is inside it alone.
    virtual bool rescalesOwnContents() const = 0;

    // Changes made between these calls count as one: a list that would re-read its folder
    // for a new font and again for a new row height reads it once, at the end, and a
    // container held this way draws once, at the end.
    virtual void beginChange() = 0;
    virtual void endChange() = 0;

protected:
    LayoutNode() = default;
    LayoutNode(const LayoutNode&) = default;
    LayoutNode& operator=(const LayoutNode&) = default;
    ~LayoutNode() = default;
};

// How deep a control is in nested changes: only the outermost change's beginning and end
// count.
class ChangeNesting {
public:
    // True when this begins the outermost change.
    [[nodiscard]] bool enter() { return m_depth++ == 0; }
    // True when this ends the outermost change; an end without a beginning is ignored.
    [[nodiscard]] bool leave() { return m_depth > 0 && --m_depth == 0; }
    [[nodiscard]] bool active() const { return m_depth > 0; }

private:
    int m_depth = 0;
};

// A node's changes held as one for the scope's life.
class ChangeScope {
public:
    explicit ChangeScope(LayoutNode& node)
        : m_node(node)
    {
        m_node.beginChange();
    }
    ~ChangeScope() { m_node.endChange(); }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

private:
    LayoutNode& m_node;
};

} // namespace quintavo::layout
