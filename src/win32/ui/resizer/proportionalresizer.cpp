// SPDX-License-Identifier: GPL-3.0-or-later
#include "proportionalresizer.h"

#include "controls/panel.h"

namespace quintavo::win32 {

namespace {

// Keeps a shown window from drawing while its contents move, and draws it once at the end.
class PaintingHeld {
public:
    explicit PaintingHeld(HWND window)
        : m_window(window)
        , m_held((GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0)
    {
        if (m_held)
            SendMessageW(m_window, WM_SETREDRAW, FALSE, 0);
    }
    ~PaintingHeld()
    {
        if (!m_held)
            return;
        SendMessageW(m_window, WM_SETREDRAW, TRUE, 0);
        if (IsWindowVisible(m_window))
            RedrawWindow(m_window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    PaintingHeld(const PaintingHeld&) = delete;
    PaintingHeld& operator=(const PaintingHeld&) = delete;

private:
    HWND m_window;
    bool m_held;
};

// Changes made to a control count as one while this lives.
class ChangeScope {
public:
    explicit ChangeScope(Control& control)
        : m_control(control)
    {
        m_control.beginChange();
    }
    ~ChangeScope() { m_control.endChange(); }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

private:
    Control& m_control;
};

} // namespace

ProportionalResizer::ProportionalResizer(Panel& panel)
    : m_panel(panel)
{
}

void ProportionalResizer::designLoaded()
{
    m_loading = false;
    m_reference = m_panel.clientSize();
}

void ProportionalResizer::rescale()
{
    const resize::Size newSize = m_panel.clientSize();
    if (m_loading) {
        m_panel.realign();
        m_reference = newSize;
        return;
    }
    // Proportions are taken once, from the design, and never again.
    if (!m_captured) {
        captureTree(m_panel, true);
        m_captured = true;
    }
    struct ReferenceUpdate {
        resize::Size& reference;
        resize::Size size;
        ~ReferenceUpdate() { reference = size; }
    } referenceUpdate{m_reference, newSize};
    const PaintingHeld held(m_panel.hwnd());
    m_panel.realign();
    for (const Captured& captured : m_controls)
        apply(captured);
}

// Depth first in creation order, each control followed at once by its own children, so
// every container is applied before its contents.
void ProportionalResizer::captureTree(Control& parent, bool direct)
{
    for (Control* child : parent.children()) {
        m_controls.push_back(capture(*child, direct));
        captureTree(*child, false);
    }
}

ProportionalResizer::Captured ProportionalResizer::capture(Control& control, bool direct) const
{
    const resize::Size container = direct ? m_reference : control.parent()->clientSize();
    return {&control, resize::capture(control, container)};
}

void ProportionalResizer::apply(const Captured& captured)
{
    Control& control = *captured.control;
    const resize::Size container = control.parent()->clientSize();
    const ChangeScope change(control);
    resize::apply(captured.proportions, control, container);
}

} // namespace quintavo::win32
