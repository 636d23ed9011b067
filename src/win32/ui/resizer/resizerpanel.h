// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/panel.h"
#include "proportionalresizer.h"

namespace quintavo::win32 {

// A panel that keeps its contents in proportion to its own size.
class ResizerPanel : public Panel {
public:
    ResizerPanel(Control* parent, const design::ControlDesign& design)
        : Panel(parent, design)
    {
    }

    ProportionalResizer& resizer() { return m_resizer; }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SIZE) {
            m_resizer.rescale();
            return 0;
        }
        return Panel::handle(message, wParam, lParam);
    }

private:
    ProportionalResizer m_resizer{*this};
};

} // namespace quintavo::win32
