// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/layoutnode.h"

namespace quintavo {

class Control;

// A control as the layout rules see it, its rectangles and sizes as plain ones. Each of
// our controls holds one.
class ControlNode final : public layout::LayoutNode {
public:
    explicit ControlNode(Control& control)
        : m_control(control)
    {
    }

    layout::Bounds bounds() const override;
    void setBounds(const layout::Bounds& bounds) override;
    layout::Size clientSize() const override;
    int fontHeight() const override;
    void setFontHeight(int height) override;
    int fontPoints() const override;
    void setFontPoints(int points) override;
    int pixelsPerInch() const override;
    bool heightFollowsFont() const override;
    bool hasItemHeight() const override;
    int itemHeight() const override;
    void setItemHeight(int height) override;

    std::vector<LayoutNode*> childNodes() override;
    layout::Align align() const override;
    void place(const layout::Bounds& bounds) override;
    void realign() override;
    bool rescalesOwnContents() const override;
    void beginChange() override;
    void endChange() override;

private:
    Control& m_control;
};

} // namespace quintavo
