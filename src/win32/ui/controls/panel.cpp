// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include "colour.h"
#include "core/layout/panelarea.h"
#include "platform/widetext.h"

namespace quintavo::win32 {

// Messages drive the panel: a size change leads to realign(), WM_PAINT draws fill, bevels and
// caption in one pass, and a mouse press with its release becomes onClick. Docking and caption use
// the same bevel settings, so both keep to the area inside the rings. Requests about a child
// control go to that child first, and fall back to Control::handle when none is found.
Panel::Panel(Control* parent, const layout::design::ControlDesign& design)
    : Control(parent)
    , m_colour(colourRef(design.colour))
    , m_brush(CreateSolidBrush(m_colour))
    , m_outer(design.outerBevel)
    , m_inner(design.innerBevel)
    , m_caption(platform::toWide(design.text))
{
    setLayoutFont(design.font);
    // WS_CLIPCHILDREN matters because paint() fills the whole client area and would otherwise draw
    // over the children.
    createWindow(nullptr, WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, design.bounds);
    // The caption is the window's text too, so screen readers read it.
    SetWindowTextW(hwnd(), m_caption.c_str());
}

void Panel::setCaption(std::wstring caption)
{
    m_caption = std::move(caption);
    SetWindowTextW(hwnd(), m_caption.c_str());
    // The caption is drawn by paint() from m_caption, so new window text alone would not show it.
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void Panel::realign()
{
    m_docked.realign(layout::insideBevels(clientSize(), m_outer, m_inner), childNodes());
}

void Panel::paint()
{
    const PaintScope painting(hwnd());
    const HDC dc = painting.dc();
    RECT rect{};
    GetClientRect(hwnd(), &rect);
    FillRect(dc, &rect, m_brush.get());
    const layout::Size client{rect.right, rect.bottom};
    drawRings(dc, layout::panelBevels(client, m_outer, m_inner, colourOf(GetSysColor(COLOR_BTNHIGHLIGHT)),
                                      colourOf(GetSysColor(COLOR_BTNSHADOW))));
    const layout::Bounds inside = layout::insideBevels(client, m_outer, m_inner);
    rect = {inside.left, inside.top, inside.left + inside.width, inside.top + inside.height};
    if (m_caption.empty())
        return;
    // Declared after `painting`, so the old font is back in the context before EndPaint.
    const SelectedObject chosen(dc, fontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextW(dc, m_caption.c_str(), static_cast<int>(m_caption.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

LRESULT Panel::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        // Nonzero means erased: paint() covers the whole area itself, which avoids a flicker.
        return 1;
    case WM_SIZE:
        sizeChanged();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        m_click.pressed(0);
        // With the capture, a release outside the panel still arrives here, and counts as row -1.
        SetCapture(hwnd());
        return 0;
    case WM_LBUTTONUP: {
        // Decided before ReleaseCapture, which sends WM_CAPTURECHANGED at once and so overwrites
        // the stored press with -1.
        const bool chosen = m_click.released(pointerInside(lParam) ? 0 : -1);
        ReleaseCapture();
        if (chosen && onClick)
            onClick();
        return 0;
    }
    case WM_CAPTURECHANGED:
        m_click.pressed(-1);
        return 0;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Control* child = of(item->hwndItem))
            return child->drawItem(*item) ? TRUE : FALSE;
        break;
    }
    case WM_CTLCOLORLISTBOX:
        if (Control* child = of(reinterpret_cast<HWND>(lParam))) {
            if (const HBRUSH brush = child->backgroundBrush(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    default:
        break;
    }
    return Control::handle(message, wParam, lParam);
}

} // namespace quintavo::win32
