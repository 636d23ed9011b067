// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"

#include "core/texts/usertexts.h"
#include "escapedexception.h"
#include "platform/widetext.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintavo::win32 {

namespace {

// Hands the exception being handled to the owner of `window`'s top-level window.
void handOverEscapedException(HWND window) noexcept
{
    const HWND top = GetAncestor(window, GA_ROOT);
    const HWND owner = GetWindow(top, GW_OWNER);
    const std::exception_ptr escaped = std::current_exception();
    // The message is sent, not posted: `escaped` is a local whose address must hold until the
    // owner has dealt with it. Without an owner nothing is sent.
    if (owner != nullptr)
        SendMessageW(owner, kEscapedExceptionMessage, reinterpret_cast<WPARAM>(top),
                     reinterpret_cast<LPARAM>(&escaped));
}

constexpr wchar_t kControlProperty[] = L"Quintavo.Control";
constexpr UINT kMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE;
// A window with one of these styles may have a client area smaller than itself; createWindow
// checks them to set m_clientIsWindow.
constexpr DWORD kFrameStyles = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL;
constexpr DWORD kFrameExStyles = WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME;
constexpr wchar_t kOwnClass[] = L"Quintavo.Control";

// One window class for all our own controls: they paint themselves, so it has no
// background brush, and the standard arrow is the pointer until a control has its own.
// The window keeps its control in its extra bytes.
const wchar_t* ownClass(WNDPROC procedure)
{
    // Registered once, at the first call; later calls reuse the result, so the procedure passed
    // then is the one that counts.
    static const ATOM atom = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.cbWndExtra = sizeof(Control*);
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kOwnClass;
        return RegisterClassExW(&windowClass);
    }();
    return atom != 0 ? kOwnClass : nullptr;
}

} // namespace

Control::Control(Control* parent)
    : m_parent(parent)
{
    if (m_parent != nullptr)
        m_parent->m_children.push_back(this);
}

// A window already destroyed has cleared m_hwnd in dispatch, so it is not destroyed twice.
// Messages sent from here reach Control's own handle, as the derived part is already gone.
Control::~Control()
{
    if (m_hwnd != nullptr)
        DestroyWindow(m_hwnd);
}

void Control::createWindow(const wchar_t* systemClass, DWORD style, DWORD exStyle, const layout::Bounds& bounds,
                           HWND parentWindow)
{
    if (parentWindow == nullptr && m_parent != nullptr)
        parentWindow = m_parent->hwnd();
    if (m_parent != nullptr)
        style |= WS_CHILD;
    m_subclassed = systemClass != nullptr;
    m_clientIsWindow = !m_subclassed && (style & kFrameStyles) == 0 && (exStyle & kFrameExStyles) == 0;
    const wchar_t* windowClass = m_subclassed ? systemClass : ownClass(ownWindowProc);
    // For our own class, messages arrive before this call returns; `this` goes along so that
    // ownWindowProc can find the control at WM_NCCREATE.
    m_hwnd = CreateWindowExW(exStyle, windowClass, L"", style, bounds.left, bounds.top, bounds.width, bounds.height,
                             parentWindow, nullptr, GetModuleHandleW(nullptr), this);
    if (m_hwnd == nullptr)
        throw std::runtime_error(std::string(texts::kWindowNotCreated));
    SetPropW(m_hwnd, kControlProperty, this);
    if (m_subclassed) {
        // The pointer is stored before the procedure is replaced, because systemClassProc looks
        // there for the control.
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_systemProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemClassProc)));
    }
    // makeFont does nothing while there is no window, so a font chosen earlier is made only now.
    makeFont();
    showFont();
}

// Gives null for a null window and for one that has no control of ours.
Control* Control::of(HWND window)
{
    return window != nullptr ? static_cast<Control*>(GetPropW(window, kControlProperty)) : nullptr;
}

// Each message finds its control without asking the system for a window property, which
// under Wine is a round trip to the server.
LRESULT CALLBACK Control::ownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Control*>(GetWindowLongPtrW(window, 0));
    // A few messages can come before WM_NCCREATE; they get the default handling. m_hwnd is set
    // here because handlers use it before CreateWindowExW has returned.
    if (self == nullptr && message == WM_NCCREATE) {
        self = static_cast<Control*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hwnd = window;
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(self));
        SetPropW(window, kControlProperty, self);
    }
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->dispatch(message, wParam, lParam);
}

LRESULT CALLBACK Control::systemClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // dispatch clears the pointer at WM_NCDESTROY, so a later message no longer reaches the
    // control.
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->dispatch(message, wParam, lParam);
}

// No exception crosses back into the system: one that escapes a handler ends that
// handler and goes to the application, which shows the error report box.
LRESULT Control::dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    try {
        // The first answerer sees each message before the control does, and handle runs only if it
        // declines. After an exception the result is whatever was set by then, 0 if nothing was.
        if (!m_firstAnswer || !m_firstAnswer(message, wParam, lParam, result))
            result = handle(message, wParam, lParam);
    } catch (...) {
        handOverEscapedException(m_hwnd);
    }
    // The window is gone: what is left of the control no longer refers to it.
    if (message == WM_NCDESTROY) {
        // Done after the handlers, which still need the window for this last message. The first
        // answerer is dropped last, once it has had its own chance to clean up.
        SetWindowLongPtrW(m_hwnd, m_subclassed ? GWLP_USERDATA : 0, 0);
        RemovePropW(m_hwnd, kControlProperty);
        m_hwnd = nullptr;
        m_firstAnswer = nullptr;
    }
    return result;
}

LRESULT Control::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_subclassed)
        return CallWindowProcW(m_systemProcedure, m_hwnd, message, wParam, lParam);
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT Control::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only over the client area: the frame keeps the system's own pointers, such as the sizing
    // arrows.
    if (message == WM_SETCURSOR && m_cursor != nullptr && LOWORD(lParam) == HTCLIENT) {
        SetCursor(m_cursor);
        return TRUE;
    }
    return defaultHandling(message, wParam, lParam);
}

std::vector<layout::LayoutNode*> Control::childNodes()
{
    return {m_children.begin(), m_children.end()};
}

layout::Bounds Control::bounds() const
{
    // A held move counts as made, so layout code reads back the place it has just given.
    if (m_heldBounds)
        return *m_heldBounds;
    RECT rect{};
    GetWindowRect(m_hwnd, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(m_hwnd), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Moves the window at once, or, while an ancestor is collecting moves during a change, only notes
// the new place. makeHeldMoves then moves the windows together.
void Control::place(const layout::Bounds& bounds)
{
    Control* holder = movesAsAsked() ? moveHolder() : nullptr;
    if (holder == nullptr) {
        // Dropped first, because moveWindow compares against bounds(), which would otherwise
        // answer with the held place.
        m_heldBounds.reset();
        moveWindow(bounds);
        return;
    }
    const layout::Bounds before = this->bounds();
    // A control that already holds a place is in the list; only its bounds are replaced, so the
    // last place given wins.
    if (!m_heldBounds)
        holder->m_heldMoves.push_back(this);
    m_heldBounds = bounds;
    // The window itself has not been resized yet, so the change of size is announced here.
    if (before.width != bounds.width || before.height != bounds.height)
        sizeChanged();
}

Control* Control::moveHolder() const
{
    for (Control* ancestor = m_parent; ancestor != nullptr; ancestor = ancestor->m_parent) {
        if (ancestor->holdsMoves() && ancestor->isChanging())
            return ancestor;
    }
    return nullptr;
}

void Control::moveWindow(const layout::Bounds& bounds) const
{
    if (this->bounds() == bounds)
        return;
    SetWindowPos(m_hwnd, nullptr, bounds.left, bounds.top, bounds.width, bounds.height, kMoveFlags);
}

void Control::makeHeldMove() const
{
    // The held place is emptied before moveWindow runs. Left in, bounds() would return it, the two
    // would compare equal and the window would not move.
    if (m_heldBounds)
        moveWindow(*std::exchange(m_heldBounds, std::nullopt));
}

void Control::makeHeldMoves()
{
    std::vector<Control*> held;
    // Taken out of the member first, so that moves held while these windows are moved go into a
    // fresh list and not into the one being worked through.
    held.swap(m_heldMoves);
    const auto alreadyMade = [](const Control* control) { return !control->m_heldBounds; };
    // clientSize may have made a held move early; such a control has nothing left to do here.
    std::erase_if(held, alreadyMade);
    while (!held.empty()) {
        // One batch for the windows of one parent, each parent's in turn.
        const Control* parent = held.front()->m_parent;
        // The system wants the windows of one batch to share a parent. With a and b under one
        // parent and c under another, the order a, c, b gives the batch a, b and then c.
        const auto siblings = std::stable_partition(held.begin(), held.end(),
                                                    [parent](const Control* control) { return control->m_parent == parent; });
        std::vector<Control*> batch(held.begin(), siblings);
        held.erase(held.begin(), siblings);
        HDWP moves = BeginDeferWindowPos(static_cast<int>(batch.size()));
        for (Control* control : batch) {
            const layout::Bounds b = *control->m_heldBounds;
            // A failed DeferWindowPos returns null and gives up the whole batch, so the rest are
            // skipped and all of them are moved singly below.
            if (moves != nullptr)
                moves = DeferWindowPos(moves, control->m_hwnd, nullptr, b.left, b.top, b.width, b.height, kMoveFlags);
        }
        if (moves != nullptr) {
            // Emptied before the batch is carried out: the size messages it sends must find the
            // windows' real places, not held ones.
            for (Control* control : batch)
                control->m_heldBounds.reset();
            EndDeferWindowPos(moves);
        } else {
            // The system could not batch them: one by one.
            for (Control* control : batch)
                control->makeHeldMove();
        }
        // Moving a parent may have moved some of the rest already.
        std::erase_if(held, alreadyMade);
    }
}

layout::Size Control::clientSize() const
{
    if (m_heldBounds) {
        // Without a frame the client area is the whole window, so the held size answers without
        // moving anything.
        if (m_clientIsWindow)
            return {m_heldBounds->width, m_heldBounds->height};
        // Only the system knows the frame and whether the scroll bar shows at that size.
        makeHeldMove();
    }
    RECT rect{};
    GetClientRect(m_hwnd, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void Control::makeFont()
{
    if (m_hwnd == nullptr)
        return;
    const layout::design::Font& font = layoutFont();
    const std::wstring family = platform::toWide(font.family);
    FontHandle made(CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                FIXED_PITCH | FF_MODERN, family.c_str()));
    // After the swap `made` holds the previous font. If A is shown and B and then C are made, A is
    // kept in m_shownFont and B is freed; showFont then hands over C and frees A.
    m_fontHandle.swap(made);
    // The window goes on showing the font it has; one made in between is dropped.
    if (!m_shownFont)
        m_shownFont = std::move(made);
}

void Control::showFont()
{
    if (m_hwnd == nullptr)
        return;
    // The window gets the new font before the old one is freed, so it is never left with a deleted
    // one. FALSE asks for no immediate redraw.
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_fontHandle.get()), FALSE);
    m_shownFont.reset();
}

// Measures the font last made, even if the window does not show it yet, so heights can be worked
// out ahead of showFont. The space between lines is not included.
int Control::fontCellHeight() const
{
    const ScreenDc screen;
    const SelectedObject chosen(screen.dc(), m_fontHandle.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.dc(), &metrics);
    return metrics.tmAscent + metrics.tmDescent;
}

int Control::pixelsPerInch() const
{
    const ScreenDc screen;
    return GetDeviceCaps(screen.dc(), LOGPIXELSY);
}

int Control::monitorPixelsPerInch() const
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up by name: Windows 7 and 8 have no such function.
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow != nullptr && m_hwnd != nullptr) {
        // 0 means the system could not tell; the screen's own figure is used then, as it is when
        // there is no window yet.
        if (const UINT dpi = dpiForWindow(m_hwnd); dpi != 0)
            return static_cast<int>(dpi);
    }
    return pixelsPerInch();
}

std::vector<HWND> Control::tabOrder() const
{
    return m_parent != nullptr ? m_parent->tabOrder() : std::vector<HWND>{};
}

// Hidden and disabled windows are left out, so `here` counts usable stops only. With A, hidden B
// and C, focus on C gives `here` 1 of 2 stops. It stays empty if the focus is in none of them.
HWND nextTabStop(const std::vector<HWND>& order, HWND focus, layout::FocusStep step)
{
    std::vector<HWND> stops;
    std::optional<std::size_t> here;
    for (const HWND window : order) {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window))
            continue;
        // A combo box holds the focus in its edit field.
        if (window == focus || IsChild(window, focus))
            here = stops.size();
        stops.push_back(window);
    }
    const std::optional<std::size_t> next = layout::nextFocusStop(stops.size(), here, step);
    return next ? stops[*next] : nullptr;
}

bool Control::pointerInside(LPARAM lParam) const
{
    RECT rect{};
    GetClientRect(hwnd(), &rect);
    // The coordinates are read as signed: while captured, the pointer can be at -5, which LOWORD
    // would turn into 65531. The right and bottom edges are outside, so a width of 100 takes 0 to
    // 99.
    return PtInRect(&rect, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
}

} // namespace quintavo::win32
