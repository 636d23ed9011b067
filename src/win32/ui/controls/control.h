// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handles.h"

#include "core/layout/controladapter.h"
#include "core/layout/focusorder.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quintavo::win32 {

// One of our controls: the system window it is, and the primitives the core's control
// adapter decides over (its bounds in its parent, its own client size, moving it, its
// font, the control it sits in), and its cursor. Every message the window gets goes
// through handle(), inside the error guard.
class Control : public layout::ControlAdapter {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND hwnd() const { return m_hwnd; }
    Control* parent() const { return m_parent; }
    // Our controls inside this one, in creation order.
    const std::vector<Control*>& children() const { return m_children; }
    std::vector<LayoutNode*> childNodes() override;

    layout::Bounds bounds() const override;
    // The area inside the control's own frame and scroll bar.
    layout::Size clientSize() const override;
    // Its window changed size, or will once the move held for it is made: a container
    // docks its children anew.
    virtual void sizeChanged() {}

    HFONT fontHandle() const { return m_fontHandle.get(); }
    // Ascent plus descent of the font as the system made it.
    int fontCellHeight() const;
    int pixelsPerInch() const override;
    // The resolution of the monitor the window is on, which a per-monitor aware program
    // is told of (Windows 10 and later); the screen's elsewhere.
    int monitorPixelsPerInch() const;

    void place(const layout::Bounds& bounds) override;

    // Draws an owner-drawn item, passed back by the parent; false when there is none.
    virtual bool drawItem(const DRAWITEMSTRUCT&) { return false; }
    // The brush a system control's background is filled with; none keeps the system's.
    virtual HBRUSH backgroundBrush(HDC) { return nullptr; }

    // The pointer over the client area; none keeps the window class's own.
    void setControlCursor(HCURSOR cursor) { m_cursor = cursor; }

    // Sees each message before the control does, for as long as the window lasts; when
    // it answers (true, with the result set), the control does not get the message.
    using MessageAnswer = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;
    void answerFirst(MessageAnswer answer) { m_firstAnswer = std::move(answer); }

    // The window's controls the Tab key moves the focus through, in order, as the
    // top-level control keeps them.
    virtual std::vector<HWND> tabOrder() const;

    // Our control behind a window, or none.
    static Control* of(HWND window);

protected:
    explicit Control(Control* parent);

    // Makes a window of one of our own classes (CS_DBLCLKS when asked), or of a system
    // class, subclassed; either way its messages then reach handle().
    void createWindow(const wchar_t* systemClass, DWORD style, DWORD exStyle, const layout::Bounds& bounds,
                      HWND parentWindow = nullptr);
    // The window's default handling: DefWindowProc or the system class's own.
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Whether a mouse message's point (its lParam) lies inside the client area: a press
    // clicks only when it is let go there.
    bool pointerInside(LPARAM lParam) const;
    LayoutNode* dockingHost() const override { return m_parent; }
    // fontHandle() is the new font at once, while the window may go on showing the old
    // one: a system combo box, which lays itself out anew for each font, waits for it.
    void makeFont() override;
    void showFont() override;
    bool fontWaitsForChangeEnd() const override { return false; }
    // The moves held during the change are made.
    void changeEnding() override { makeHeldMoves(); }
    // A control whose moves inside it wait while it changes, and are then made in one
    // batch for each parent: for the system each window moves once a pass, not once per
    // docking step.
    virtual bool holdsMoves() const { return false; }
    // Whether the system sizes the window exactly as asked, so a move held for it can
    // stand for the window until it is made; a combo box sets its own height.
    virtual bool movesAsAsked() const { return !m_subclassed; }

private:
    static LRESULT CALLBACK ownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The window procedure a system class's window is given, which hands its messages to
    // the control and the rest to the class's own procedure.
    static LRESULT CALLBACK systemClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    // The ancestor holding moves now, or none.
    Control* moveHolder() const;
    void moveWindow(const layout::Bounds& bounds) const;
    // Makes the move held for this control, if one is.
    void makeHeldMove() const;
    void makeHeldMoves();

    HWND m_hwnd = nullptr;
    Control* m_parent = nullptr;
    bool m_subclassed = false;
    WNDPROC m_systemProcedure = nullptr;
    std::vector<Control*> m_children;
    // Its window has no frame or scroll bar: the client area is the whole window.
    bool m_clientIsWindow = false;
    // Where the control is while its move is held; made early when the system has to
    // measure the window.
    mutable std::optional<layout::Bounds> m_heldBounds;
    // In a control holding moves: those held, in the order they were first asked for.
    std::vector<Control*> m_heldMoves;
    FontHandle m_fontHandle;
    // The font the window shows while it waits for m_fontHandle.
    FontHandle m_shownFont;
    HCURSOR m_cursor = nullptr;
    MessageAnswer m_firstAnswer;
};

// The control after (or before) the one holding `focus` among those of `order` that are
// shown and enabled, wrapping around; the first (or last) when none holds it; none when
// there are none.
HWND nextTabStop(const std::vector<HWND>& order, HWND focus, layout::FocusStep step);

} // namespace quintavo::win32
