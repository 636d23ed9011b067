// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/controladapter.h"

#include "core/layout/fontmodel.h"

namespace quintavo::layout {

// Keeps a control's docking, font and nested changes in step, using primitives its subclasses
// supply. A font set within a change may be made at once but left waiting, until the outermost
// endChange shows it.
void ControlAdapter::setAlign(Align align)
{
    m_align = align;
    // Done for Align::None too, so the host docks its other children anew when this one leaves.
    if (LayoutNode* host = dockingHost())
        host->realign();
}

void ControlAdapter::setBounds(const Bounds& bounds)
{
    place(bounds);
    if (m_align == Align::None)
        return;
    if (LayoutNode* host = dockingHost())
        host->realign();
}

void ControlAdapter::setLayoutFont(const design::Font& font)
{
    m_font = font;
    makeFont();
    if (isChanging() && fontWaitsForChangeEnd())
        m_fontWaiting = true;
    else
        showFont();
    fontHeightChanged();
}

void ControlAdapter::setFontHeight(int height)
{
    if (height == m_font.height)
        return;
    design::Font font = m_font;
    font.height = height;
    setLayoutFont(font);
}

int ControlAdapter::fontPoints() const
{
    return pointsFromPixelHeight(m_font.height, pixelsPerInch());
}

void ControlAdapter::setFontPoints(int points)
{
    setFontHeight(pixelHeightFromPoints(points, pixelsPerInch()));
}

void ControlAdapter::beginChange()
{
    if (m_change.enter())
        changeBegun();
}

void ControlAdapter::endChange()
{
    if (!m_change.leave())
        return;
    changeEnding();
    // One flag covers every font set during the change, so only the last one made is shown here.
    if (m_fontWaiting) {
        m_fontWaiting = false;
        showFont();
    }
    changeEnded();
}

} // namespace quintavo::layout
