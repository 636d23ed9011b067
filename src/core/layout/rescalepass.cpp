// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/rescalepass.h"

#include "core/layout/designscale.h"

#include <algorithm>

namespace quintavo::layout {

namespace {

// Depth first in creation order, each control followed at once by what is inside it,
// except inside a container that rescales its own contents.
void collectInside(LayoutNode& container, std::vector<RescalePass::Found>& found)
{
    for (LayoutNode* child : container.childNodes()) {
        found.push_back({child, &container});
        if (!child->rescalesOwnContents())
            collectInside(*child, found);
    }
}

// `node` and everything inside it scaled by textHeight / 13, each container before its
// contents. A list's rows are part of its design: their height is scaled with its font,
// after it, since a list gives itself the height its new font needs.
void scaleTree(LayoutNode& node, int textHeight)
{
    const Bounds b = node.bounds();
    const int itemHeight = node.hasItemHeight() ? node.itemHeight() : 0;
    node.setBounds({scaleForText(b.left, textHeight), scaleForText(b.top, textHeight),
                    scaleForText(b.width, textHeight), scaleForText(b.height, textHeight)});
    node.setFontHeight(scaleForText(node.fontHeight(), textHeight));
    if (node.hasItemHeight())
        node.setItemHeight(scaleForText(itemHeight, textHeight));
    for (LayoutNode* child : node.childNodes())
        scaleTree(*child, textHeight);
}

} // namespace

RescalePass::RescalePass(LayoutNode& container)
    : m_container(container)
{
}

void RescalePass::designLoaded()
{
    m_loading = false;
    m_reference = m_container.clientSize();
}

void RescalePass::rescale()
{
    const Size newSize = m_container.clientSize();
    // A window is told its size once more when it first shows.
    if (!m_loading && newSize == m_reference)
        return;
    // The size just reached is the reference for the next pass, however this one ends.
    struct ReferenceUpdate {
        Size& reference;
        Size size;
        ~ReferenceUpdate() { reference = size; }
    } referenceUpdate{m_reference, newSize};
    if (m_loading) {
        m_container.realign();
        return;
    }
    std::vector<Found> found;
    collectInside(m_container, found);
    // A control that has gone is only compared, never reached.
    std::erase_if(m_entries, [&found](const Entry& entry) {
        return std::none_of(found.begin(), found.end(), [&entry](const Found& f) { return f.node == entry.node; });
    });
    captureNew(found);

    const ChangeScope held(m_container);
    m_container.realign();
    for (const Entry& entry : m_entries) {
        const auto where = std::find_if(found.begin(), found.end(),
                                        [&entry](const Found& f) { return f.node == entry.node; });
        const ChangeScope change(*entry.node);
        apply(entry.proportions, *entry.node, where->container->clientSize());
    }
}

void RescalePass::captureNew(const std::vector<Found>& found)
{
    for (const Found& f : found) {
        const bool known = std::any_of(m_entries.begin(), m_entries.end(),
                                       [&f](const Entry& entry) { return entry.node == f.node; });
        if (known)
            continue;
        const Size container = f.container == &m_container ? m_reference : f.container->clientSize();
        m_entries.push_back({f.node, capture(*f.node, container)});
    }
}

void scaleDesignForScreen(LayoutNode& root)
{
    const int textHeight = windowTextHeight(root.pixelsPerInch());
    if (textHeight == kDesignTextHeight)
        return;
    scaleTree(root, textHeight);
    root.realign();
}

} // namespace quintavo::layout
