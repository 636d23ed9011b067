// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlnode.h"

#include "control.h"
#include "geometry.h"

#include <QWidget>

namespace quintavo {

// Passes the layout rules' questions and orders on to the control, turning Qt's rectangles and
// sizes into the layout's plain ones and back. It keeps no state beyond the reference, so each
// answer is the control's current one. Reading the bounds, listing the children and place() go
// straight to the widget; the rest goes through the control.
layout::Bounds ControlNode::bounds() const
{
    return toBounds(m_control.widget().geometry());
}

void ControlNode::setBounds(const layout::Bounds& bounds)
{
    m_control.setBounds(toRect(bounds));
}

layout::Size ControlNode::clientSize() const
{
    return toSize(m_control.clientSize());
}

int ControlNode::fontHeight() const
{
    return m_control.fontHeight();
}

void ControlNode::setFontHeight(int height)
{
    m_control.setFontHeight(height);
}

int ControlNode::fontPoints() const
{
    return m_control.fontPoints();
}

void ControlNode::setFontPoints(int points)
{
    m_control.setFontPoints(points);
}

int ControlNode::pixelsPerInch() const
{
    return m_control.pixelsPerInch();
}

bool ControlNode::heightFollowsFont() const
{
    return m_control.heightFollowsFont();
}

bool ControlNode::hasItemHeight() const
{
    return m_control.hasItemHeight();
}

int ControlNode::itemHeight() const
{
    return m_control.itemHeight();
}

void ControlNode::setItemHeight(int height)
{
    m_control.setItemHeight(height);
}

std::vector<layout::LayoutNode*> ControlNode::childNodes()
{
    // Only direct children are looked at, in the widget's QObject child order. Controls inside a
    // plain widget are not reached through it.
    std::vector<LayoutNode*> children;
    for (QObject* child : m_control.widget().children()) {
        if (Control* control = controlOf(qobject_cast<QWidget*>(child)))
            children.push_back(&control->node());
    }
    return children;
}

layout::Align ControlNode::align() const
{
    return m_control.align();
}

void ControlNode::place(const layout::Bounds& bounds)
{
    // Sets the widget's geometry directly, where setBounds() goes through the control's own
    // setBounds().
    m_control.widget().setGeometry(toRect(bounds));
}

void ControlNode::realign()
{
    m_control.realign();
}

bool ControlNode::rescalesOwnContents() const
{
    return m_control.rescalesOwnContents();
}

void ControlNode::beginChange()
{
    m_control.beginChange();
}

void ControlNode::endChange()
{
    m_control.endChange();
}

} // namespace quintavo
