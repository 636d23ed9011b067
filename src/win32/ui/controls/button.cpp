// SPDX-License-Identifier: GPL-3.0-or-later
#include "button.h"

#include "colour.h"
#include "core/layout/buttonface.h"
#include "core/layout/buttonkeys.h"
#include "platform/widetext.h"

#include <vector>

namespace quintavo::win32 {

namespace {

// Paints a push button and turns mouse and key messages into clicks. Mouse and Space each have
// their own pressed flag, and setDown turns them into the one look that is drawn, so letting go of
// one can leave the button held by the other. The shared layout code decides the frame, caption
// box and key actions; this side supplies the state and carries out the answer. A click runs
// onClick only after the flags and the look have been settled.
RECT toRect(const layout::Bounds& b)
{
    return {b.left, b.top, b.left + b.width, b.top + b.height};
}

} // namespace

// m_brush is made from m_face, so m_face must stay declared before it. The font is set before
// createWindow, which makes and shows it.
Button::Button(Control* parent, const layout::design::ControlDesign& design, layout::design::ButtonFrame frame)
    : Control(parent)
    , m_face(design.colour)
    , m_brush(CreateSolidBrush(colourRef(m_face)))
    , m_frame(frame)
    , m_text(platform::toWide(design.text))
{
    setLayoutFont(design.font);
    createWindow(nullptr, WS_VISIBLE | WS_TABSTOP, 0, design.bounds);
    // The caption is the window's text too, so screen readers read it.
    SetWindowTextW(hwnd(), m_text.c_str());
}

void Button::paint()
{
    const PaintScope painting(hwnd());
    const HDC dc = painting.dc();
    RECT rect{};
    GetClientRect(hwnd(), &rect);
    // The whole client area is filled here because WM_ERASEBKGND erases nothing.
    FillRect(dc, &rect, m_brush.get());

    const layout::ButtonState state{.down = m_down, .hovered = m_hovered, .focused = GetFocus() == hwnd()};
    const layout::Bounds face{0, 0, rect.right, rect.bottom};
    const layout::ButtonFace look = layout::buttonFace(face, m_face, m_frame, state,
                                                       colourOf(GetSysColor(COLOR_WINDOWFRAME)));
    drawRings(dc, look.rings);

    // The caption wraps within its box and the block is centred on it.
    RECT box = toRect(look.captionBox);
    const SelectedObject chosen(dc, fontHandle());
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    // DT_CALCRECT only measures: it sets the block's height and draws nothing. In a box 40 high a
    // block of 26 starts 7 lower. A block of 52 starts 6 higher and runs out equally at both ends,
    // which DT_NOCLIP lets show.
    RECT block = box;
    DrawTextW(dc, m_text.c_str(), static_cast<int>(m_text.size()), &block, format | DT_CALCRECT);
    const int blockHeight = block.bottom - block.top;
    box.top += ((box.bottom - box.top) - blockHeight) / 2;
    box.bottom = box.top + blockHeight;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, m_text.c_str(), static_cast<int>(m_text.size()), &box, format | DT_NOCLIP);

    if (look.focusRect) {
        const RECT focus = toRect(*look.focusRect);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        // drawRings leaves its last line's colour as the background colour, so the face is put
        // back before the focus rectangle is drawn.
        SetBkColor(dc, colourRef(m_face));
        DrawFocusRect(dc, &focus);
    }
}

// Repaints only on a real change, so repeated key-downs and mouse moves cause no redrawing.
void Button::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void Button::moveFocusAmongSiblings(layout::FocusStep step)
{
    std::vector<HWND> siblings = tabOrder();
    // The tab order can hold windows of other parents; the arrow keys stay among those with this
    // button's parent.
    std::erase_if(siblings, [this](HWND window) { return GetParent(window) != GetParent(hwnd()); });
    if (const HWND next = nextTabStop(siblings, hwnd(), step))
        SetFocus(next);
}

bool Button::handleKey(WPARAM key, bool released)
{
    const auto buttonKey = [key] {
        switch (key) {
        case VK_RETURN: return layout::ButtonKey::Enter;
        case VK_SPACE: return layout::ButtonKey::Space;
        case VK_LEFT: return layout::ButtonKey::Left;
        case VK_RIGHT: return layout::ButtonKey::Right;
        case VK_UP: return layout::ButtonKey::Up;
        case VK_DOWN: return layout::ButtonKey::Down;
        default: return layout::ButtonKey::Other;
        }
    }();
    // GetKeyState sets the high bit of a held key, which makes the value negative. It gives the
    // state as of the message being handled.
    const auto held = [](int virtualKey) { return GetKeyState(virtualKey) < 0; };
    const layout::ButtonKeyEvent event{.key = buttonKey,
                                       .released = released,
                                       .shift = held(VK_SHIFT),
                                       .control = held(VK_CONTROL),
                                       .alt = held(VK_MENU)};
    switch (layout::buttonKeyAction(event, m_spacePressed)) {
    case layout::ButtonKeyAction::Click:
        click();
        return true;
    case layout::ButtonKeyAction::HoldDown:
        m_spacePressed = true;
        setDown(true);
        return true;
    case layout::ButtonKeyAction::ReleaseClick:
        m_spacePressed = false;
        // If the mouse still holds the button, it stays down after Space is let go.
        setDown(m_mousePressed);
        click();
        return true;
    case layout::ButtonKeyAction::FocusForward:
        moveFocusAmongSiblings(layout::FocusStep::Forward);
        return true;
    case layout::ButtonKeyAction::FocusBackward:
        moveFocusAmongSiblings(layout::FocusStep::Backward);
        return true;
    // Taken but without effect: true keeps the key from the default handling.
    case layout::ButtonKeyAction::Ignore:
        return true;
    case layout::ButtonKeyAction::Default:
        break;
    }
    return false;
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
        // Nonzero says the background is dealt with, which avoids a flicker before paint fills it.
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Once the focus leaves, the release of Space goes to another window, so the press is
        // dropped here without a click.
        if (message == WM_KILLFOCUS && m_spacePressed) {
            m_spacePressed = false;
            setDown(false);
        }
        InvalidateRect(hwnd(), nullptr, FALSE);
        return 0;
    // The window class asks for double-clicks, so the second press of a quick pair comes as
    // WM_LBUTTONDBLCLK. It counts as a press too, or fast clicking would lose every other click.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(hwnd());
        // With the capture, the release is reported here even when the pointer has left the
        // button.
        SetCapture(hwnd());
        m_mousePressed = true;
        setDown(true);
        return 0;
    case WM_MOUSEMOVE: {
        if (!m_hovered) {
            m_hovered = true;
            // One request reports one leave, so it is made again at the first move after each
            // WM_MOUSELEAVE.
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
            TrackMouseEvent(&track);
            InvalidateRect(hwnd(), nullptr, FALSE);
        }
        // Dragging off the button raises it and dragging back sinks it, while the press itself
        // lasts.
        if (m_mousePressed)
            setDown(pointerInside(lParam));
        break;
    }
    case WM_MOUSELEAVE:
        m_hovered = false;
        InvalidateRect(hwnd(), nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP: {
        // Decided before ReleaseCapture, which sends WM_CAPTURECHANGED at once and so clears
        // m_mousePressed.
        const bool clicked = m_mousePressed && pointerInside(lParam);
        m_mousePressed = false;
        ReleaseCapture();
        setDown(m_spacePressed);
        if (clicked)
            click();
        return 0;
    }
    // The capture can also be taken away in mid-press; the press then ends without a click.
    case WM_CAPTURECHANGED:
        m_mousePressed = false;
        setDown(m_spacePressed);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (handleKey(wParam, message == WM_KEYUP))
            return 0;
        break;
    default:
        break;
    }
    return Control::handle(message, wParam, lParam);
}

} // namespace quintavo::win32
