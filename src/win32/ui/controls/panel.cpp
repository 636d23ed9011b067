// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include "colour.h"
#include "docking.h"
#include "platform/widetext.h"

#include <algorithm>

namespace quintavo::win32 {

namespace {

// One pixel inside each edge for every bevel drawn.
int bevelInset(design::Bevel outer, design::Bevel inner)
{
    return (outer != design::Bevel::None) + (inner != design::Bevel::None);
}

UINT edgeOf(design::Bevel bevel)
{
    return bevel == design::Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
}

} // namespace

Panel::Panel(Control* parent, const design::ControlDesign& design)
    : Control(parent)
    , m_colour(colourRef(design.colour))
    , m_brush(CreateSolidBrush(m_colour))
    , m_outer(design.outerBevel)
    , m_inner(design.innerBevel)
    , m_caption(platform::toWide(design.text))
{
    setFont(design.font);
    createWindow(nullptr, WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, design.bounds);
}

void Panel::setCaption(std::wstring caption)
{
    m_caption = std::move(caption);
    InvalidateRect(hwnd(), nullptr, FALSE);
}

resize::Bounds Panel::dockingArea() const
{
    const resize::Size client = clientSize();
    const int inset = bevelInset(m_outer, m_inner);
    return {inset, inset, std::max(0, client.width - 2 * inset), std::max(0, client.height - 2 * inset)};
}

void Panel::realign()
{
    // The stacking order is taken from the tops a control has when it is docked, and
    // kept: bars that were squeezed to nothing come back in the order they had.
    std::erase_if(m_dockOrder, [](const Control* child) { return child->dock() == design::Dock::None; });
    for (Control* child : children()) {
        if (child->dock() == design::Dock::None
            || std::find(m_dockOrder.begin(), m_dockOrder.end(), child) != m_dockOrder.end())
            continue;
        const int top = child->bounds().top;
        const auto below = std::find_if(m_dockOrder.begin(), m_dockOrder.end(),
                                        [top](const Control* docked) { return docked->bounds().top > top; });
        m_dockOrder.insert(below, child);
    }

    std::vector<DockItem> items;
    for (const Control* child : m_dockOrder)
        items.push_back({child->dock(), child->bounds()});
    const std::vector<resize::Bounds> placed = quintavo::dock(dockingArea(), items);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const resize::Bounds& b = placed[i];
        SetWindowPos(m_dockOrder[i]->hwnd(), nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Panel::paint()
{
    const PaintScope painting(hwnd());
    const HDC dc = painting.dc();
    RECT rect{};
    GetClientRect(hwnd(), &rect);
    FillRect(dc, &rect, m_brush.get());
    for (const design::Bevel bevel : {m_outer, m_inner}) {
        if (bevel == design::Bevel::None)
            continue;
        DrawEdge(dc, &rect, edgeOf(bevel), BF_RECT);
        InflateRect(&rect, -1, -1);
    }
    if (m_caption.empty())
        return;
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
        return 1;
    case WM_SIZE:
        realign();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        m_pressed = true;
        SetCapture(hwnd());
        return 0;
    case WM_LBUTTONUP: {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        ReleaseCapture();
        if (wasPressed && pointerInside(lParam) && onClick)
            onClick();
        return 0;
    }
    case WM_CAPTURECHANGED:
        m_pressed = false;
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
