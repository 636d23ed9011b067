// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's content panel, played through the arithmetic alone: its designed
// layout is captured once and applied at other content sizes, with the panel's docking
// (two bars at the top, one at the bottom, the list filling the rest, inside a 1-pixel
// frame) done by the docking rule.
#include "designedlayout.h"
#include "designscale.h"
#include "docking.h"
#include "fontmodel.h"
#include "resizemath.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

#include <string>

namespace quintavo::resize {
namespace {

const design::WindowDesign& designed = design::kWindow;

constexpr Size sizeOf(const Bounds& b)
{
    return {b.width, b.height};
}

// The window's own fonts at the designed resolution, in points.
int designedPoints(const design::ControlDesign& control)
{
    return pointsFromPixelHeight(control.font.height, kDesignPixelsPerInch);
}

const Size designedPanel = sizeOf(designed.files.bounds);
const Size designedBottomBarClient = sizeOf(designed.panel1.bounds);

const Bounds designedList = designed.caricaSwf.bounds;
const Bounds designedBackBar = designed.vaiIndietro.bounds;
const Bounds designedExitBar = designed.esci.bounds;
const Bounds designedBottomBar = designed.panel1.bounds;
const Bounds designedFirstButton = designed.rzButton1.bounds;
const Bounds designedSecondButton = designed.rzButton2.bounds;
const Bounds designedCombo = designed.installa.bounds;

const int topBarPoints = designedPoints(designed.esci);
const int firstButtonPoints = designedPoints(designed.rzButton1);
const int secondButtonPoints = designedPoints(designed.rzButton2);

BoundsProportions capturedBounds(const Bounds& bounds, Size container)
{
    const auto proportions = captureBounds(bounds, container);
    EXPECT_TRUE(proportions);
    return proportions.value_or(BoundsProportions{});
}

FontProportions capturedFont(int points, Size ownClient)
{
    const auto proportions = captureFont(points, ownClient);
    EXPECT_TRUE(proportions);
    return proportions.value_or(FontProportions{});
}

// What one pass leaves on screen.
struct Layout {
    Bounds exitBar;
    Bounds backBar;
    Bounds bottomBar;
    Bounds list;
    int topBarPoints = 0;
    Bounds firstButton;
    int firstButtonPoints = 0;
    Bounds secondButton;
    int secondButtonPoints = 0;
    Bounds comboTarget;
    friend bool operator==(const Layout&, const Layout&) = default;
};

class ContentPanel {
public:
    ContentPanel()
        : m_list(capturedBounds(designedList, designedPanel))
        , m_backBar(capturedBounds(designedBackBar, designedPanel))
        , m_exitBar(capturedBounds(designedExitBar, designedPanel))
        , m_bottomBar(capturedBounds(designedBottomBar, designedPanel))
        , m_firstButton(capturedBounds(designedFirstButton, designedBottomBarClient))
        , m_secondButton(capturedBounds(designedSecondButton, designedBottomBarClient))
        , m_combo(capturedBounds(designedCombo, designedBottomBarClient))
        , m_topBarFont(capturedFont(topBarPoints, sizeOf(designedExitBar)))
        , m_firstButtonFont(capturedFont(firstButtonPoints, sizeOf(designedFirstButton)))
        , m_secondButtonFont(capturedFont(secondButtonPoints, sizeOf(designedSecondButton)))
    {
    }

    Layout apply(Size content) const
    {
        // Docked bars keep only their computed heights.
        const std::vector<Bounds> docked = dock({1, 1, content.width - 2, content.height - 2},
                                                {{designed.esci.dock, scaledBounds(m_exitBar, content)},
                                                 {designed.vaiIndietro.dock, scaledBounds(m_backBar, content)},
                                                 {designed.panel1.dock, scaledBounds(m_bottomBar, content)},
                                                 {designed.caricaSwf.dock, scaledBounds(m_list, content)}});

        Layout layout;
        layout.exitBar = docked[0];
        layout.backBar = docked[1];
        layout.bottomBar = docked[2];
        layout.list = docked[3];
        layout.topBarPoints = scaledPoints(m_topBarFont, sizeOf(layout.exitBar));

        const Size bottomClient = sizeOf(layout.bottomBar);
        layout.firstButton = scaledBounds(m_firstButton, bottomClient);
        layout.firstButtonPoints = scaledPoints(m_firstButtonFont, sizeOf(layout.firstButton));
        layout.secondButton = scaledBounds(m_secondButton, bottomClient);
        layout.secondButtonPoints = scaledPoints(m_secondButtonFont, sizeOf(layout.secondButton));
        layout.comboTarget = scaledBounds(m_combo, bottomClient);
        return layout;
    }

    Bounds computedList(Size content) const { return scaledBounds(m_list, content); }
    Bounds computedBackBar(Size content) const { return scaledBounds(m_backBar, content); }
    Bounds computedExitBar(Size content) const { return scaledBounds(m_exitBar, content); }
    Bounds computedBottomBar(Size content) const { return scaledBounds(m_bottomBar, content); }

private:
    BoundsProportions m_list;
    BoundsProportions m_backBar;
    BoundsProportions m_exitBar;
    BoundsProportions m_bottomBar;
    BoundsProportions m_firstButton;
    BoundsProportions m_secondButton;
    BoundsProportions m_combo;
    FontProportions m_topBarFont;
    FontProportions m_firstButtonFont;
    FontProportions m_secondButtonFont;
};

struct SizeRow {
    Size content;
    Layout expected;
};

void PrintTo(const SizeRow& row, std::ostream* os)
{
    PrintTo(row.content, os);
}

class resizemath_DesignedLayout : public testing::TestWithParam<SizeRow> {};

TEST_P(resizemath_DesignedLayout, EveryControlLandsWhereExpected)
{
    const auto& row = GetParam();
    const Layout actual = ContentPanel{}.apply(row.content);
    EXPECT_EQ(actual.exitBar, row.expected.exitBar);
    EXPECT_EQ(actual.backBar, row.expected.backBar);
    EXPECT_EQ(actual.bottomBar, row.expected.bottomBar);
    EXPECT_EQ(actual.list, row.expected.list);
    EXPECT_EQ(actual.topBarPoints, row.expected.topBarPoints);
    EXPECT_EQ(actual.firstButton, row.expected.firstButton);
    EXPECT_EQ(actual.firstButtonPoints, row.expected.firstButtonPoints);
    EXPECT_EQ(actual.secondButton, row.expected.secondButton);
    EXPECT_EQ(actual.secondButtonPoints, row.expected.secondButtonPoints);
    EXPECT_EQ(actual.comboTarget, row.expected.comboTarget);
}

std::string sizeName(const testing::TestParamInfo<SizeRow>& info)
{
    return testing::PrintToString(info.param);
}

INSTANTIATE_TEST_SUITE_P(
    ContentSizes, resizemath_DesignedLayout,
    testing::Values(
        // The designed size gives back the designed layout.
        SizeRow{designedPanel,
                {.exitBar = designedExitBar,
                 .backBar = designedBackBar,
                 .bottomBar = designedBottomBar,
                 .list = designedList,
                 .topBarPoints = 16,
                 .firstButton = designedFirstButton,
                 .firstButtonPoints = 9,
                 .secondButton = designedSecondButton,
                 .secondButtonPoints = 12,
                 .comboTarget = designedCombo}},
        SizeRow{{1158, 908},
                {.exitBar = {1, 1, 1156, 64},
                 .backBar = {1, 65, 1156, 64},
                 .bottomBar = {1, 801, 1156, 106},
                 .list = {1, 129, 1156, 672},
                 .topBarPoints = 32,
                 .firstButton = {16, 16, 355, 66},
                 .firstButtonPoints = 18,
                 .secondButton = {465, 16, 194, 66},
                 .secondButtonPoints = 24,
                 .comboTarget = {689, 16, 435, 48}}},
        // The top bars' width candidate, 16/577 x 288, is just under 8: 7 points.
        SizeRow{{290, 227},
                {.exitBar = {1, 1, 288, 16},
                 .backBar = {1, 17, 288, 16},
                 .bottomBar = {1, 200, 288, 26},
                 .list = {1, 33, 288, 167},
                 .topBarPoints = 7,
                 .firstButton = {4, 4, 88, 16},
                 .firstButtonPoints = 4,
                 .secondButton = {116, 4, 48, 16},
                 .secondButtonPoints = 5,
                 .comboTarget = {172, 4, 108, 12}}}),
    sizeName);

TEST(resizemath_DesignedLayoutBounds, ComputedBoundsBeforeDocking)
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

TEST(resizemath_DesignedLayoutBounds, NothingIsCapturedBeforeTheReferenceSizeIsKnown)
{
    EXPECT_FALSE(captureBounds(designedExitBar, {0, 0}));
    EXPECT_FALSE(captureBounds(designedFirstButton, {577, 0}));
}

TEST(resizemath_DesignedLayoutBounds, ListItemHeightFollowsTheListBeforeTheBarsRedock)
{
    // Growing to 1158 x 908 the list is first 906 - 32 - 32 - 53 = 789 pixels high, a
    // client height of 785 inside its frame; it reaches 672 only after the bars re-dock.
    const auto proportion = captureItemHeight(18, 331);
    ASSERT_TRUE(proportion);
    EXPECT_EQ(scaledItemHeight(*proportion, 785), 42);
}

TEST(resizemath_DesignedLayoutBounds, AZeroContentSizeLeavesZeroSizesAndNoPoints)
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
} // namespace quintavo::resize
