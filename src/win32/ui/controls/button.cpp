// SPDX-License-Identifier: GPL-3.0-or-later
#include "button.h"

#include "colour.h"
#include "platform/widetext.h"

namespace quintavo::win32 {

namespace {

constexpr int kCaptionMargin = 5;
constexpr int kFocusInset = 4;

// One ring of a 3-D frame along the edge of `rect`.
void drawRing(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    const auto line = [dc](int left, int top, int width, int height, COLORREF colour) {
        const RECT r{left, top, left + width, top + height};
        SetBkColor(dc, colour);
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    };
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    line(rect.left, rect.top, width, 1, topLeft);
    line(rect.left, rect.top, 1, height, topLeft);
    line(rect.left, rect.bottom - 1, width, 1, bottomRight);
    line(rect.right - 1, rect.top, 1, height, bottomRight);
}

} // namespace

Button::Button(Control* parent, const design::ControlDesign& design, design::ButtonFrame frame)
    : Control(parent)
    , m_face(colourRef(design.colour))
    , m_brush(CreateSolidBrush(m_face))
    , m_frame(frame)
    , m_text(platform::toWide(design.text))
{
    setFont(design.font);
    createWindow(nullptr, WS_VISIBLE | WS_TABSTOP, 0, design.bounds);
}

void Button::paint()
{
    const PaintScope painting(hwnd());
    const HDC dc = painting.dc();
    RECT rect{};
    GetClientRect(hwnd(), &rect);
    FillRect(dc, &rect, m_brush.get());

    const bool focused = GetFocus() == hwnd();
    const COLORREF lightest = lighter(m_face, 140);
    const COLORREF light = lighter(m_face, 115);
    const COLORREF dark = darker(m_face, 130);
    const COLORREF darkest = darker(m_face, 200);

    RECT outer = rect;
    if (focused && !m_down) {
        const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
        drawRing(dc, outer, frame, frame);
        InflateRect(&outer, -1, -1);
    }
    RECT inner = outer;
    InflateRect(&inner, -1, -1);
    if (m_down) {
        drawRing(dc, outer, darkest, lightest);
        drawRing(dc, inner, dark, light);
    } else if (m_frame == design::ButtonFrame::Flat && !m_hovered) {
        drawRing(dc, outer, light, dark);
    } else {
        drawRing(dc, outer, lightest, darkest);
        drawRing(dc, inner, light, dark);
    }

    // The caption wraps within the margin and the block is centred on the face.
    RECT box = rect;
    InflateRect(&box, -kCaptionMargin, -kCaptionMargin);
    if (m_down)
        OffsetRect(&box, 1, 1);
    const SelectedObject chosen(dc, fontHandle());
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    RECT block = box;
    DrawTextW(dc, m_text.c_str(), static_cast<int>(m_text.size()), &block, format | DT_CALCRECT);
    const int blockHeight = block.bottom - block.top;
    box.top += ((box.bottom - box.top) - blockHeight) / 2;
    box.bottom = box.top + blockHeight;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, m_text.c_str(), static_cast<int>(m_text.size()), &box, format | DT_NOCLIP);

    if (focused) {
        RECT focus = rect;
        InflateRect(&focus, -kFocusInset, -kFocusInset);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, m_face);
        DrawFocusRect(dc, &focus);
    }
}

void Button::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void Button::click()
{
    if (onClick)
        onClick();
}

LRESULT Button::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (message == WM_KILLFOCUS && m_spacePressed) {
            m_spacePressed = false;
            setDown(false);
        }
        InvalidateRect(hwnd(), nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(hwnd());
        SetCapture(hwnd());
        m_mousePressed = true;
        setDown(true);
        return 0;
    case WM_MOUSEMOVE: {
        if (!m_hovered) {
            m_hovered = true;
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
            TrackMouseEvent(&track);
            InvalidateRect(hwnd(), nullptr, FALSE);
        }
        if (m_mousePressed)
            setDown(pointerInside(lParam));
        break;
    }
    case WM_MOUSELEAVE:
        m_hovered = false;
        InvalidateRect(hwnd(), nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP: {
        const bool clicked = m_mousePressed && pointerInside(lParam);
        m_mousePressed = false;
        ReleaseCapture();
        setDown(m_spacePressed);
        if (clicked)
            click();
        return 0;
    }
    case WM_CAPTURECHANGED:
        m_mousePressed = false;
        setDown(m_spacePressed);
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_RETURN:
            if (GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0)
                click();
            return 0;
        case VK_SPACE:
            m_spacePressed = true;
            setDown(true);
            return 0;
        case VK_RIGHT:
        case VK_DOWN:
            SetFocus(nextTabStop(*parent(), hwnd(), false));
            return 0;
        case VK_LEFT:
        case VK_UP:
            SetFocus(nextTabStop(*parent(), hwnd(), true));
            return 0;
        default:
            break;
        }
        break;
    case WM_KEYUP:
        if (wParam == VK_SPACE && m_spacePressed) {
            m_spacePressed = false;
            setDown(m_mousePressed);
            click();
            return 0;
        }
        break;
    default:
        break;
    }
    return Control::handle(message, wParam, lParam);
}

} // namespace quintavo::win32
