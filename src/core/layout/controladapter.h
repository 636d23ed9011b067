// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"
#include "core/layout/layoutnode.h"

namespace quintavo::layout {

// What each of our controls decides, whatever toolkit draws it: a docked control whose
// docking or bounds change has the control it sits in dock its children anew; its font
// is kept as the layout stores it, and read and set in points at the screen's resolution;
// changes nest, and a window that takes a new font at some cost takes it once, when the
// outermost change ends. Each front end's control supplies the primitives: where the
// window is and how to move it, the control it sits in, and making and showing a font.
class ControlAdapter : public LayoutNode {
public:
    Align align() const override { return m_align; }
    // Docks it in the control it sits in, which redoes the docking at once.
    void setAlign(Align align);
    // Moves and sizes it; a docked control then has its container redo the docking.
    void setBounds(const Bounds& bounds) override;

    const design::Font& layoutFont() const { return m_font; }
    void setLayoutFont(const design::Font& font);
    int fontHeight() const override { return m_font.height; }
    void setFontHeight(int height) override;
    int fontPoints() const override;
    void setFontPoints(int points) override;

    // A plain control: no item height, a height of its own, no children to dock.
    bool hasItemHeight() const override { return false; }
    int itemHeight() const override { return 0; }
    void setItemHeight(int) override {}
    bool heightFollowsFont() const override { return false; }
    void realign() override {}
    bool rescalesOwnContents() const override { return false; }

    void beginChange() override;
    void endChange() override;

protected:
    ControlAdapter() = default;
    ~ControlAdapter() = default;

    // The control this one sits in, when it is one of ours.
    virtual LayoutNode* dockingHost() const = 0;
    // Makes what the toolkit draws layoutFont() with; the window goes on showing the font
    // it has until showFont().
    virtual void makeFont() {}
    // Gives the window the font made last.
    virtual void showFont() = 0;
    // The window lays itself out anew for each font it is given: within a change it is
    // given its font once, at the end.
    virtual bool fontWaitsForChangeEnd() const = 0;
    // Called after the font height changed; within a change the window may still show
    // the old font.
    virtual void fontHeightChanged() {}
    // Called when the outermost change begins; when it ends, before the waiting font is
    // shown; and once it has ended.
    virtual void changeBegun() {}
    virtual void changeEnding() {}
    virtual void changeEnded() {}
    bool isChanging() const { return m_change.active(); }

private:
    Align m_align = Align::None;
    design::Font m_font;
    ChangeNesting m_change;
    bool m_fontWaiting = false; // the window is to be shown m_font when the change ends
};

} // namespace quintavo::layout
