// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/panel.h"

#include "core/layout/rescalepass.h"

namespace quintavo::win32 {

// A panel that keeps its contents in proportion to its own size. While the pass moves
// them it draws nothing and holds their moves, which are made in one batch for each
// parent at the end; it is then drawn once.
class ResizerPanel : public Panel {
public:
    ResizerPanel(Control* parent, const layout::design::ControlDesign& design)
        : Panel(parent, design)
    {
    }

    layout::RescalePass& resizer() { return m_resizer; }
    bool rescalesOwnContents() const override { return true; }
    void sizeChanged() override { m_resizer.rescale(); }

protected:
    bool holdsMoves() const override { return true; }

    void changeBegun() override
    {
        m_paintingHeld = (GetWindowLongW(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
        if (m_paintingHeld)
            SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
    }

    void changeEnded() override
    {
        if (!m_paintingHeld)
            return;
        m_paintingHeld = false;
        SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
        if (IsWindowVisible(hwnd()))
            RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }

private:
    layout::RescalePass m_resizer{*this};
    bool m_paintingHeld = false;
};

} // namespace quintavo::win32
