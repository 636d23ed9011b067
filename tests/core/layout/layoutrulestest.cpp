// SPDX-License-Identifier: GPL-3.0-or-later
// The pure layout rules of the window: docking on plain rectangles and scaling the design
// for the screen.
#include "core/layout/designscale.h"
#include "core/layout/docking.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

using namespace quintavo;
using layout::Bounds;

// Checks docking first, with room to spare and without, then the two steps of the screen scale: a
// resolution gives a text height, and that height scales the design's values. Docking returns one
// rectangle for each item, in the items' order, and takes only a bar's thickness from its old
// bounds. The client is listed before the bottom bar yet gets what that bar leaves: 65 to 400, a
// height of 335.
TEST(DockingTest, BarsStackInOrderAndTheClientTakesTheRest)
{
    // The content panel's raised bevel leaves a 1-pixel margin: the bars dock into the
    // designed bounds from bounds they had anywhere.
    const Bounds area{1, 1, 577, 452};
    const std::vector<layout::DockItem> items{
        {layout::Align::Top, {5, 9, 100, 32}},
        {layout::Align::Top, {5, 50, 100, 32}},
        {layout::Align::Client, {0, 0, 10, 10}},
        {layout::Align::Bottom, {5, 300, 100, 53}},
        {layout::Align::None, {7, 8, 9, 10}},
    };
    const std::vector<Bounds> bounds = dock(area, items);
    EXPECT_EQ(bounds[0], (Bounds{1, 1, 577, 32}));
    EXPECT_EQ(bounds[1], (Bounds{1, 33, 577, 32}));
    EXPECT_EQ(bounds[2], (Bounds{1, 65, 577, 335}));
    EXPECT_EQ(bounds[3], (Bounds{1, 400, 577, 53}));
    EXPECT_EQ(bounds[4], (Bounds{7, 8, 9, 10}));
}

// The first bar takes 32 of the 40 pixels and the second the last 8; what follows gets a height of
// 0, never a negative one.
TEST(DockingTest, ATooSmallAreaSqueezesLaterBarsToNothing)
{
    const std::vector<layout::DockItem> items{
        {layout::Align::Top, {0, 0, 10, 32}},
        {layout::Align::Top, {0, 0, 10, 32}},
        {layout::Align::Bottom, {0, 0, 10, 53}},
        {layout::Align::Client, {0, 0, 10, 10}},
    };
    const std::vector<Bounds> bounds = dock({1, 1, 50, 40}, items);
    EXPECT_EQ(bounds[0], (Bounds{1, 1, 50, 32}));
    EXPECT_EQ(bounds[1], (Bounds{1, 33, 50, 8}));
    EXPECT_EQ(bounds[2].height, 0);
    EXPECT_EQ(bounds[3].height, 0);
}

// The height is 13 x ppi / 96, rounded: 19.5 at 144 gives 20.
TEST(DesignScaleTest, TextHeightFollowsTheScreenResolution)
{
    const struct {
        int pixelsPerInch;
        int textHeight;
    } cases[] = {{96, 13}, {120, 16}, {144, 20}, {72, 10}, {192, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelsPerInch);
        EXPECT_EQ(layout::windowTextHeight(c.pixelsPerInch), c.textHeight);
    }
}

// Scaling goes by the rounded text height, not the resolution itself: at 120 ppi 577 becomes 577 x
// 16 / 13 = 710, where 120 / 96 would give 721.
TEST(DesignScaleTest, ValuesScaleByTextHeightOverThirteen)
{
    EXPECT_EQ(layout::scaleForText(577, 13), 577);
    EXPECT_EQ(layout::scaleForText(577, 16), 710);
    EXPECT_EQ(layout::scaleForText(32, 16), 39);
    EXPECT_EQ(layout::scaleForText(-21, 16), -26);
    EXPECT_EQ(layout::scaleForText(13, 26), 26);
}
