// SPDX-License-Identifier: GPL-3.0-or-later
// Stacking a container's docked children by their designed tops, and keeping that order.
#include "core/layout/dockstack.h"
#include "fakenode.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo::layout {
namespace {

using test::FakeNode;

// The content panel's children in creation order, as designed: the list, the banner, the
// exit bar and the bottom bar; the panel's raised bevel leaves a 1-pixel margin.
class DockStackTest : public testing::Test {
protected:
    std::vector<LayoutNode*> children() { return {&list, &banner, &exit, &bottom}; }

    std::vector<std::string> log;
    FakeNode list{"list", {1, 65, 577, 335}, log};
    FakeNode banner{"banner", {1, 33, 577, 32}, log};
    FakeNode exit{"exit", {1, 1, 577, 32}, log};
    FakeNode bottom{"bottom", {1, 400, 577, 53}, log};
    DockStack stack;
    const Bounds area{1, 1, 577, 452};
};

TEST_F(DockStackTest, BarsStackByTheirDesignedTops)
{
    // Docked one after the other in the designed dock order.
    for (FakeNode* node : {&exit, &banner, &bottom, &list}) {
        node->docked = node == &list ? Align::Client : node == &bottom ? Align::Bottom : Align::Top;
        stack.realign(area, children());
    }
    EXPECT_EQ(stack.order(), (std::vector<LayoutNode*>{&exit, &banner, &list, &bottom}));
    EXPECT_EQ(exit.box, (Bounds{1, 1, 577, 32}));
    EXPECT_EQ(banner.box, (Bounds{1, 33, 577, 32}));
    EXPECT_EQ(list.box, (Bounds{1, 65, 577, 335}));
    EXPECT_EQ(bottom.box, (Bounds{1, 400, 577, 53}));
}

TEST_F(DockStackTest, ABarJoinsAboveTheFirstStackedOneLowerThanItIsNow)
{
    // The bottom bar stays at 400: the exit bar, docked next, goes above it.
    bottom.docked = Align::Bottom;
    stack.realign(area, children());
    exit.docked = Align::Top;
    stack.realign(area, children());
    EXPECT_EQ(stack.order(), (std::vector<LayoutNode*>{&exit, &bottom}));

    // The banner, docked before the exit bar, has been moved up to the top edge already:
    // the exit bar then goes below it. The designed dock order avoids this.
    DockStack other;
    exit.docked = Align::None;
    other.realign(area, children());
    banner.docked = Align::Top;
    other.realign(area, children());
    exit.docked = Align::Top;
    other.realign(area, children());
    EXPECT_EQ(other.order(), (std::vector<LayoutNode*>{&banner, &exit, &bottom}));
    EXPECT_EQ(banner.box, (Bounds{1, 1, 577, 32}));
    EXPECT_EQ(exit.box, (Bounds{1, 33, 577, 32}));
}

TEST_F(DockStackTest, SqueezedBarsComeBackInTheOrderTheyHad)
{
    exit.docked = banner.docked = Align::Top;
    bottom.docked = Align::Bottom;
    list.docked = Align::Client;
    stack.realign(area, children());
    stack.realign({1, 1, 577, 40}, children());
    EXPECT_EQ(exit.box, (Bounds{1, 1, 577, 32}));
    EXPECT_EQ(banner.box, (Bounds{1, 33, 577, 8}));
    EXPECT_EQ(bottom.box, (Bounds{1, 41, 577, 0}));
    EXPECT_EQ(list.box, (Bounds{1, 41, 577, 0}));
    // Squeezed, the list's and the bottom bar's tops no longer tell their order.
    banner.box.height = 32;
    bottom.box.height = 53;
    stack.realign(area, children());
    EXPECT_EQ(stack.order(), (std::vector<LayoutNode*>{&exit, &banner, &list, &bottom}));
    EXPECT_EQ(list.box, (Bounds{1, 65, 577, 335}));
    EXPECT_EQ(bottom.box, (Bounds{1, 400, 577, 53}));
}

TEST_F(DockStackTest, ChildrenThatStopDockingOrLeaveAreDroppedAndLeftAlone)
{
    exit.docked = banner.docked = Align::Top;
    list.docked = Align::Client;
    stack.realign(area, children());
    exit.docked = Align::None;
    log.clear();
    stack.realign(area, {&list, &banner, &exit}); // the bottom bar has gone
    EXPECT_EQ(stack.order(), (std::vector<LayoutNode*>{&banner, &list}));
    EXPECT_EQ(log, (std::vector<std::string>{"banner place 1,1,577,32", "list place 1,33,577,420"}));
    EXPECT_EQ(exit.box, (Bounds{1, 1, 577, 32}));
}

} // namespace
} // namespace quintavo::layout
