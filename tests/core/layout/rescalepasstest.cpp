// SPDX-License-Identifier: GPL-3.0-or-later
// The rescale pass over a tree of controls: what it takes proportions against, the order
// it applies them in, the change scopes around them, and the screen's pre-scale.
#include "core/layout/rescalepass.h"
#include "fakenode.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo::layout {
namespace {

using test::FakeNode;
using Log = std::vector<std::string>;

// A 200 x 100 panel holding a box with a label inside it, and a bar that rescales its own
// contents, with a button inside it.
class RescalePassTest : public testing::Test {
protected:
    RescalePassTest()
    {
        panel.add(box);
        box.add(label);
        panel.add(bar);
        bar.ownPass = true;
        bar.add(button);
        pass.designLoaded();
        log.clear();
    }

    // The panel's size changes, and the pass runs, as a size change runs it.
    void resizePanel(int width, int height)
    {
        panel.box = {0, 0, width, height};
        pass.rescale();
    }

    Log log;
    FakeNode panel{"panel", {0, 0, 200, 100}, log};
    FakeNode box{"box", {10, 10, 100, 50}, log};
    FakeNode label{"label", {5, 5, 50, 20}, log};
    FakeNode bar{"bar", {0, 80, 200, 20}, log};
    FakeNode button{"button", {4, 2, 40, 16}, log};
    RescalePass pass{panel};
};

TEST_F(RescalePassTest, AppliesDepthFirstEachInItsOwnScopeInsideThePanels)
{
    resizePanel(400, 200);
    EXPECT_EQ(log, (Log{
                       "panel begin",
                       "panel realign",
                       "box begin",
                       "box bounds 20,20,200,100",
                       "box points 18",
                       "box end",
                       // Taken against the box's 100 x 50, applied against its 200 x 100.
                       "label begin",
                       "label bounds 10,10,100,40",
                       "label points 18",
                       "label end",
                       "bar begin",
                       "bar bounds 0,160,400,40",
                       "bar points 18",
                       "bar end",
                       // The bar's button is left to the bar's own pass.
                       "panel end",
                   }));
}

TEST_F(RescalePassTest, ProportionsComeFromTheDesignedSizeNotTheFirstPass)
{
    resizePanel(300, 150);
    EXPECT_EQ(box.box, (Bounds{15, 15, 150, 75}));
    resizePanel(400, 200);
    EXPECT_EQ(box.box, (Bounds{20, 20, 200, 100}));
    EXPECT_EQ(label.box, (Bounds{10, 10, 100, 40}));
    resizePanel(200, 100);
    EXPECT_EQ(box.box, (Bounds{10, 10, 100, 50}));
    EXPECT_EQ(label.box, (Bounds{5, 5, 50, 20}));
}

// As when a window is told its size once more on its first show: the controls are where
// a pass would put them, so it neither touches them nor takes their proportions again.
TEST_F(RescalePassTest, TheSizeItAlreadyHasChangesNothing)
{
    pass.rescale();
    EXPECT_EQ(log, Log{});
    resizePanel(400, 200);
    log.clear();
    pass.rescale();
    EXPECT_EQ(log, Log{});
    resizePanel(200, 100);
    EXPECT_EQ(box.box, (Bounds{10, 10, 100, 50}));
    EXPECT_EQ(label.box, (Bounds{5, 5, 50, 20}));
}

TEST_F(RescalePassTest, BeforeTheDesignIsLoadedASizeChangeOnlyDocks)
{
    Log early;
    FakeNode loading{"loading", {0, 0, 200, 100}, early};
    FakeNode child{"child", {10, 10, 100, 50}, early};
    loading.add(child);
    RescalePass loadingPass{loading};
    loading.box = {0, 0, 400, 200};
    loadingPass.rescale();
    EXPECT_EQ(early, (Log{"loading realign"}));
    // The size it had when the design was loaded is the reference, not the earlier one.
    loadingPass.designLoaded();
    loading.box = {0, 0, 800, 400};
    loadingPass.rescale();
    EXPECT_EQ(child.box, (Bounds{20, 20, 200, 100}));
}

// A control that appears later is taken at the pass that first finds it, against the
// size the panel had before that pass; one that goes is no longer touched.
TEST_F(RescalePassTest, ControlsThatComeAndGoBetweenPasses)
{
    resizePanel(400, 200);
    FakeNode late{"late", {40, 40, 80, 40}, log};
    panel.add(late);
    panel.children.erase(panel.children.begin()); // the box goes
    log.clear();
    resizePanel(200, 100);
    EXPECT_EQ(late.box, (Bounds{20, 20, 40, 20}));
    for (const std::string& entry : log)
        EXPECT_NE(entry.rfind("box", 0), 0u) << entry;
    EXPECT_EQ(label.box, (Bounds{10, 10, 100, 40})) << "inside the box, it went with it";
}

TEST_F(RescalePassTest, ANestedPanelIsTakenAgainstItsClientArea)
{
    box.frame = 2; // a 96 x 46 client area when designed
    resizePanel(400, 200);
    // 5 / 96, 5 / 46, 50 / 96 and 20 / 46 of the box's new 196 x 96 client area.
    EXPECT_EQ(label.box, (Bounds{10, 10, 102, 42}));
}

TEST(ChangeNestingTest, OnlyTheOutermostChangeBeginsAndEnds)
{
    ChangeNesting nesting;
    EXPECT_FALSE(nesting.leave()) << "an end without a beginning";
    EXPECT_FALSE(nesting.active());
    EXPECT_TRUE(nesting.enter());
    EXPECT_FALSE(nesting.enter());
    EXPECT_FALSE(nesting.leave());
    EXPECT_TRUE(nesting.active());
    EXPECT_TRUE(nesting.leave());
    EXPECT_FALSE(nesting.active());
    EXPECT_FALSE(nesting.leave());
    EXPECT_TRUE(nesting.enter());
}

struct ScreenCase {
    int pixelsPerInch;
    Bounds panel;
    Bounds bar;
    int barFont;
    Bounds button;
    int buttonFont;
};

TEST(ScaleDesignForScreenTest, BoundsAndFontsFollowTheTextHeight)
{
    const ScreenCase cases[] = {
        {96, {0, 0, 579, 454}, {1, 1, 577, 32}, -21, {8, 8, 177, 33}, -12},
        // 16 / 13
        {120, {0, 0, 713, 559}, {1, 1, 710, 39}, -26, {10, 10, 218, 41}, -15},
        // 20 / 13
        {144, {0, 0, 891, 698}, {2, 2, 888, 49}, -32, {12, 12, 272, 51}, -18},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.pixelsPerInch);
        Log log;
        FakeNode panel{"panel", {0, 0, 579, 454}, log};
        FakeNode bar{"bar", {1, 1, 577, 32}, log};
        FakeNode button{"button", {8, 8, 177, 33}, log};
        panel.ppi = c.pixelsPerInch;
        panel.add(bar);
        bar.add(button);
        bar.height = -21;
        scaleDesignForScreen(panel);
        EXPECT_EQ(panel.box, c.panel);
        EXPECT_EQ(bar.box, c.bar);
        EXPECT_EQ(bar.height, c.barFont);
        EXPECT_EQ(button.box, c.button);
        EXPECT_EQ(button.height, c.buttonFont);
        if (c.pixelsPerInch == 96) {
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.front().rfind("panel bounds", 0), 0u) << "the panel is scaled before its contents";
            EXPECT_EQ(log.back(), "panel realign");
        }
    }
}

TEST(ScaleDesignForScreenTest, ListRowsAreScaledWithTheirFont)
{
    // 18-pixel rows in a 12-pixel font: 18 x 16 / 13 = 22.15, 18 x 20 / 13 = 27.69,
    // 18 x 26 / 13 = 36; the font -12 x 16 / 13 = -14.77, -12 x 20 / 13 = -18.46, -24.
    struct Case {
        int pixelsPerInch;
        int rows;
        int font;
    };
    for (const Case c : {Case{96, 18, -12}, Case{120, 22, -15}, Case{144, 28, -18}, Case{192, 36, -24}}) {
        SCOPED_TRACE(c.pixelsPerInch);
        Log log;
        FakeNode panel{"panel", {0, 0, 579, 454}, log};
        FakeNode list{"list", {1, 65, 577, 335}, log};
        panel.ppi = c.pixelsPerInch;
        panel.add(list);
        list.list = true;
        list.rows = 18;
        scaleDesignForScreen(panel);
        EXPECT_EQ(list.rows, c.rows);
        EXPECT_EQ(list.height, c.font);
    }
}

} // namespace
} // namespace quintavo::layout
