// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/filerowlayout.h"
#include "core/layout/layoutnode.h"

#include <string>
#include <utility>
#include <vector>

namespace quintavo::layout::test {

// A control that writes every change made to it into a log shared by a whole tree. Its
// client area is its bounds less a frame on each side; its font is kept in points, with
// the stored height beside it. A docked one has its container redo the docking when its
// bounds are set; a container's docking is only logged.
class FakeNode final : public LayoutNode {
public:
    FakeNode(std::string name, layout::Bounds bounds, std::vector<std::string>& log)
        : box(bounds)
        , m_name(std::move(name))
        , m_log(log)
    {
    }

    layout::Bounds box;
    int frame = 0;
    int height = -12;
    int points = 9;
    int ppi = 96;
    // A list kind has rows; as a real list does, it gives itself rows of the least height
    // whenever its font changes.
    bool list = false;
    int rows = 0;
    layout::Align docked = layout::Align::None;
    bool ownPass = false;
    FakeNode* container = nullptr;
    std::vector<FakeNode*> children;

    void add(FakeNode& child)
    {
        child.container = this;
        children.push_back(&child);
    }

    layout::Bounds bounds() const override { return box; }
    void setBounds(const layout::Bounds& bounds) override
    {
        write("bounds " + text(bounds));
        box = bounds;
        if (docked != layout::Align::None && container != nullptr)
            container->realign();
    }
    layout::Size clientSize() const override { return {box.width - 2 * frame, box.height - 2 * frame}; }
    int fontHeight() const override { return height; }
    void setFontHeight(int value) override
    {
        write("font height " + std::to_string(value));
        height = value;
        if (list)
            rows = layout::kMinimumRowHeight;
    }
    int fontPoints() const override { return points; }
    void setFontPoints(int value) override
    {
        write("points " + std::to_string(value));
        points = value;
    }
    int pixelsPerInch() const override { return ppi; }
    bool heightFollowsFont() const override { return false; }
    bool hasItemHeight() const override { return list; }
    int itemHeight() const override { return rows; }
    void setItemHeight(int value) override
    {
        write("item height " + std::to_string(value));
        rows = value;
    }

    std::vector<LayoutNode*> childNodes() override { return {children.begin(), children.end()}; }
    layout::Align align() const override { return docked; }
    void place(const layout::Bounds& bounds) override
    {
        write("place " + text(bounds));
        box = bounds;
    }
    void realign() override { write("realign"); }
    bool rescalesOwnContents() const override { return ownPass; }
    void beginChange() override { write("begin"); }
    void endChange() override { write("end"); }

    static std::string text(const layout::Bounds& b)
    {
        return std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.width) + ","
            + std::to_string(b.height);
    }

private:
    void write(const std::string& entry) { m_log.push_back(m_name + " " + entry); }

    std::string m_name;
    std::vector<std::string>& m_log;
};

} // namespace quintavo::layout::test
