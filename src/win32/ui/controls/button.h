// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <functional>
#include <string>

namespace quintavo::win32 {

// A push button with a coloured face and a wrapped caption, in one of two looks: a
// raised frame at all times, or a flat frame that turns raised while the pointer is over
// it. Held down, the frame is sunken and the caption moves 1 pixel right and down. The
// arrow keys move the focus among the parent's controls, Right and Down forward.
class Button : public Control {
public:
    Button(Control* parent, const layout::design::ControlDesign& design, layout::design::ButtonFrame frame);

    const std::wstring& text() const { return m_text; }

    // A left press released over it; Enter; Space released.
    std::function<void()> onClick;

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();
    void setDown(bool down);
    void moveFocusAmongSiblings(layout::FocusStep step);
    // A key pressed or let go, as the button's key rule says; false when the rule leaves
    // it to the system.
    bool handleKey(WPARAM key, bool released);
    void click();

    layout::design::Colour m_face;
    BrushHandle m_brush;
    layout::design::ButtonFrame m_frame;
    std::wstring m_text;
    bool m_down = false;
    bool m_mousePressed = false;
    bool m_spacePressed = false;
    bool m_hovered = false;
};

} // namespace quintavo::win32
