// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's content panel, played through the arithmetic alone: its designed
// layout is captured once and applied at other content sizes, with the panel's docking
// (two bars at the top, one at the bottom, the list filling the rest, inside a 1-pixel
// frame) done by the docking rule.
#include "contentpanel.h"
#include "core/layout/designedlayout.h"
#include "core/layout/resizemath.h"
#include "knownsizes.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

#include <string>

namespace quintavo::layout {
namespace {

using test::ContentPanel;
using test::Layout;

class DesignedLayoutTest : public testing::TestWithParam<test::KnownSize> {};

TEST_P(DesignedLayoutTest, EveryControlLandsWhereExpected)
{
    const test::KnownSize& known = GetParam();
    const auto placed = test::placedControls(ContentPanel{}.apply(known.content));
    for (std::size_t i = 0; i < known.controls.size(); ++i) {
        const test::KnownControl& expected = known.controls[i];
        SCOPED_TRACE(std::string(expected.name));
        ASSERT_EQ(placed[i].name, expected.name);
        EXPECT_EQ(placed[i].bounds, expected.bounds);
        // The arithmetic alone scales no font of the list's or the bottom bar's.
        if (placed[i].points != 0 && expected.points != 0) {
            EXPECT_EQ(placed[i].points, expected.points);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ContentSizes, DesignedLayoutTest, testing::ValuesIn(test::kKnownSizes),
                         [](const testing::TestParamInfo<test::KnownSize>& info) {
                             return std::string(info.param.tag);
                         });

TEST(DesignedLayoutBoundsTest, ComputedBoundsBeforeDocking)
{
    struct Case {
        Size content;
        Bounds exitBar;
        Bounds backBar;
        Bounds bottomBar;
        Bounds list;
    };
    const Case cases[] = {
        {{1158, 908}, {2, 2, 1154, 64}, {2, 66, 1154, 64}, {2, 800, 1154, 106}, {2, 130, 1154, 670}},
        // 227 x 1/454 and 227 x 53/454 fall just under a half once the proportions are floats.
        {{290, 227}, {1, 0, 289, 16}, {1, 16, 289, 16}, {1, 200, 289, 26}, {1, 32, 289, 168}},
    };
    const ContentPanel panel;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content.width << "x" << c.content.height);
        EXPECT_EQ(panel.computedExitBar(c.content), c.exitBar);
        EXPECT_EQ(panel.computedBackBar(c.content), c.backBar);
        EXPECT_EQ(panel.computedBottomBar(c.content), c.bottomBar);
        EXPECT_EQ(panel.computedList(c.content), c.list);
    }
}

TEST(DesignedLayoutBoundsTest, AZeroContentSizeLeavesZeroSizesAndNoPoints)
{
    const ContentPanel panel;
    const Layout flat = panel.apply({579, 0});
    for (const Bounds& bar : {flat.exitBar, flat.backBar, flat.bottomBar})
        EXPECT_EQ(bar.height, 0);
    EXPECT_EQ(flat.firstButton, (Bounds{8, 0, 177, 0}));
    EXPECT_EQ(flat.secondButton, (Bounds{232, 0, 97, 0}));
    EXPECT_EQ(flat.comboTarget.height, 0);
    // The window raises these to 1 point.
    EXPECT_EQ(flat.topBarPoints, 0);
    EXPECT_EQ(flat.firstButtonPoints, 0);
    EXPECT_EQ(flat.secondButtonPoints, 0);

    for (const Size empty : {Size{0, 0}, Size{0, 454}}) {
        SCOPED_TRACE(testing::Message() << empty.width << "x" << empty.height);
        EXPECT_EQ(panel.computedExitBar(empty).width, 0);
        EXPECT_EQ(panel.computedList(empty).left, 0);
    }
    EXPECT_EQ(panel.computedList({0, 0}), (Bounds{0, 0, 0, 0}));
}

} // namespace
} // namespace quintavo::layout
