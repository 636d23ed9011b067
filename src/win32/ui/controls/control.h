// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handles.h"

#include "core/layout/designedlayout.h"
#include "core/layout/focusorder.h"
#include "core/layout/layoutnode.h"

#include <windows.h>

#include <vector>

namespace quintavo::win32 {

// What the layout rules need of each of our controls, on top of the system window it is:
// bounds in its parent, its own client size, its font kept as the stored signed pixel
// height, its item height for list kinds, its docking, and its cursor. Every message the
// window gets goes through handle(), inside the error guard.
class Control : public layout::LayoutNode {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND hwnd() const { return m_hwnd; }
    Control* parent() const { return m_parent; }
    // Our controls inside this one, in creation order.
    const std::vector<Control*>& children() const { return m_children; }
    std::vector<LayoutNode*> childNodes() override;

    layout::Align align() const override { return m_align; }
    // Docks it in its parent, which redoes the docking at once.
    void setAlign(layout::Align align);

    layout::Bounds bounds() const override;
    // Sets the bounds; a docked control then has its parent redo the docking at once.
    void setBounds(const layout::Bounds& bounds) override;
    // The area inside the control's own frame and scroll bar.
    layout::Size clientSize() const override;

    const layout::design::Font& font() const { return m_font; }
    void setFont(const layout::design::Font& font);
    HFONT fontHandle() const { return m_fontHandle.get(); }
    int fontHeight() const override { return m_font.height; }
    void setFontHeight(int height) override;
    int fontPoints() const override;
    void setFontPoints(int points) override;
    // Ascent plus descent of the font as the system made it.
    int fontCellHeight() const;
    int pixelsPerInch() const override;

    // List kinds keep an item height; others have none.
    bool hasItemHeight() const override { return false; }
    int itemHeight() const override { return 0; }
    void setItemHeight(int) override {}
    // A combo box's height follows its font.
    bool heightFollowsFont() const override { return false; }

    void place(const layout::Bounds& bounds) override;
    // A plain control has no children to dock.
    void realign() override {}
    bool rescalesOwnContents() const override { return false; }

    // Draws an owner-drawn item, passed back by the parent; false when there is none.
    virtual bool drawItem(const DRAWITEMSTRUCT&) { return false; }
    // The brush a system control's background is filled with; none keeps the system's.
    virtual HBRUSH backgroundBrush(HDC) { return nullptr; }

    // The pointer over the client area; none keeps the window class's own.
    void setControlCursor(HCURSOR cursor) { m_cursor = cursor; }

    void beginChange() override;
    void endChange() override;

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
    // Called after the font height changed.
    virtual void fontHeightChanged() {}
    // Called when the outermost change begins, and when it has ended.
    virtual void changeBegun() {}
    virtual void changeEnded() {}
    bool isChanging() const { return m_change.active(); }

private:
    static LRESULT CALLBACK ownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void remakeFont();

    HWND m_hwnd = nullptr;
    Control* m_parent = nullptr;
    bool m_subclassed = false;
    std::vector<Control*> m_children;
    layout::Align m_align = layout::Align::None;
    layout::design::Font m_font;
    FontHandle m_fontHandle;
    HCURSOR m_cursor = nullptr;
    layout::ChangeNesting m_change;
};

// The control after (or before) the one holding `focus` among those of `order` that are
// shown and enabled, wrapping around; the first (or last) when none holds it; none when
// there are none.
HWND nextTabStop(const std::vector<HWND>& order, HWND focus, layout::FocusStep step);

} // namespace quintavo::win32
