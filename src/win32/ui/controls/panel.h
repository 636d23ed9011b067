// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"
#include "core/catalogue/rowclick.h"
#include "core/layout/dockstack.h"

#include <functional>
#include <string>

namespace quintavo::win32 {

// A coloured panel with bevels and a one-line centred caption. It docks the children
// that ask for it, at once whenever its size or a docked child's bounds change, and
// passes its children's drawing and colour requests back to them.
class Panel : public Control {
public:
    Panel(Control* parent, const layout::design::ControlDesign& design);

    void setCaption(std::wstring caption);
    const std::wstring& caption() const { return m_caption; }

    void realign() override;
    void sizeChanged() override { realign(); }

    std::function<void()> onClick;

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();

    COLORREF m_colour;
    BrushHandle m_brush;
    layout::design::Bevel m_outer;
    layout::design::Bevel m_inner;
    std::wstring m_caption;
    // A click is a press and its release on the panel, as on one of the list's rows.
    RowClick m_click;
    layout::DockStack m_docked;
};

} // namespace quintavo::win32
