// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/rescalestep.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo::layout {
namespace {

// A control that logs every change made to it. Its client area is its bounds less a
// frame on each side. A combo box's height follows its font: its box is the font's cell
// height plus a fixed chrome whatever bounds it is given, as the system's does. Fonts
// below the smallest size it can show report 0 points.
class FakeControl final : public Rescalable {
public:
    Bounds box{10, 20, 100, 24};
    int frame = 2;
    int height = 16;
    int points = 9;
    int ppi = 96;
    int smallestPoints = 1;
    bool combo = false;
    bool list = false;
    int item = 16;
    std::vector<std::string> log;

    Bounds bounds() const override { return box; }
    void setBounds(const Bounds& bounds) override
    {
        log.push_back("bounds " + std::to_string(bounds.left) + "," + std::to_string(bounds.top) + ","
                      + std::to_string(bounds.width) + "," + std::to_string(bounds.height));
        box = bounds;
        followFont();
    }
    Size clientSize() const override { return {box.width - 2 * frame, box.height - 2 * frame}; }
    int fontHeight() const override { return height; }
    void setFontHeight(int value) override
    {
        log.push_back("font height " + std::to_string(value));
        height = value;
        followFont();
    }
    int fontPoints() const override { return points < smallestPoints ? 0 : points; }
    void setFontPoints(int value) override
    {
        log.push_back("points " + std::to_string(value));
        points = value;
    }
    int pixelsPerInch() const override { return ppi; }
    bool heightFollowsFont() const override { return combo; }
    bool hasItemHeight() const override { return list; }
    int itemHeight() const override { return item; }
    void setItemHeight(int value) override
    {
        log.push_back("item height " + std::to_string(value));
        item = value;
    }

private:
    static constexpr int kChrome = 8;
    void followFont()
    {
        if (combo)
            box.height = (height < 0 ? -height * 4 / 3 : height) + kChrome;
    }
};

using Log = std::vector<std::string>;

// Captured against a 200x100 container and applied against 400x200, a 100x24 combo box
// at (10, 20) with a -12 font of 9 points goes to (20, 40, 200, 48): its font then becomes
// the 12 pixel cell height for 9 points at 96 ppi, the box reads 20 high, so the font
// becomes 48 - (20 - 12) = 40; the points and item height follow its new 196x44 client.
TEST(RescaleStepTest, AppliesBoundsThenComboFontThenPointsThenItemHeight)
{
    FakeControl combo;
    combo.combo = true;
    combo.list = true;
    combo.height = -12;
    const Captured captured = capture(combo, {200, 100});
    apply(captured, combo, {400, 200});
    EXPECT_EQ(combo.log,
              (Log{"bounds 20,40,200,48", "font height 12", "font height 40", "points 18", "item height 35"}));
    EXPECT_EQ(combo.bounds(), (Bounds{20, 40, 200, 48}));
}

// The combo step reads the box as it came out of the new bounds and of the first font
// change: a positive (cell) height is kept as the start; a negative one first becomes the
// cell height for its points at the control's ppi.
TEST(RescaleStepTest, ComboBoxFontBringsTheBoxToItsNewHeight)
{
    struct Case {
        int height;
        int ppi;
        Log fontChanges;
    };
    const Case cases[] = {
        {16, 96, {"font height 40"}},
        {-12, 96, {"font height 12", "font height 40"}},
        {-12, 120, {"font height 15", "font height 40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.ppi << " ppi");
        FakeControl combo;
        combo.combo = true;
        combo.height = c.height;
        combo.ppi = c.ppi;
        const Captured captured = capture(combo, {200, 100});
        apply(captured, combo, {400, 200});
        Log expected{"bounds 20,40,200,48"};
        expected.insert(expected.end(), c.fontChanges.begin(), c.fontChanges.end());
        expected.push_back("points 18");
        EXPECT_EQ(combo.log, expected);
        EXPECT_EQ(combo.bounds().height, 48);
    }
}

// A font scaled below what the control can show reads back as 0 points and is raised to
// 1 point; one it can show is left as scaled.
TEST(RescaleStepTest, FontReadingZeroPointsIsRaisedToOne)
{
    struct Case {
        int points;
        int smallestPoints;
        int newSide;
        Log pointChanges;
    };
    const Case cases[] = {
        {8, 1, 50, {"points 4"}},
        {1, 1, 50, {"points 0", "points 1"}},
        {8, 3, 25, {"points 2", "points 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points at side " << c.newSide);
        FakeControl control;
        control.box = {0, 0, 100, 100};
        control.frame = 0;
        control.points = c.points;
        control.smallestPoints = c.smallestPoints;
        const Captured captured = capture(control, {100, 100});
        control.log.clear();
        apply(captured, control, {c.newSide, c.newSide});
        Log expected{"bounds 0,0," + std::to_string(c.newSide) + "," + std::to_string(c.newSide)};
        expected.insert(expected.end(), c.pointChanges.begin(), c.pointChanges.end());
        EXPECT_EQ(control.log, expected);
    }
}

TEST(RescaleStepTest, ItemHeightScaledToZeroIsLeftAsItIs)
{
    FakeControl list;
    list.box = {0, 0, 100, 100};
    list.frame = 0;
    list.list = true;
    list.item = 1;
    const Captured captured = capture(list, {100, 100});
    apply(captured, list, {50, 50});
    EXPECT_EQ(list.log, (Log{"bounds 0,0,50,50", "points 4"}));
    EXPECT_EQ(list.itemHeight(), 1);
}

// Taken against a container with no width or no height, a control keeps its bounds, and
// a combo box its font height; its points and item height still follow its client size.
TEST(RescaleStepTest, NothingTakenAgainstAnEmptyContainerLeavesBoundsAlone)
{
    for (const Size empty : {Size{0, 100}, Size{200, 0}}) {
        SCOPED_TRACE(testing::Message() << empty.width << "x" << empty.height);
        FakeControl combo;
        combo.combo = true;
        combo.list = true;
        const Captured captured = capture(combo, empty);
        apply(captured, combo, {400, 200});
        EXPECT_EQ(combo.log, (Log{"points 9", "item height 16"}));
        EXPECT_EQ(combo.bounds(), (Bounds{10, 20, 100, 24}));
    }
}

} // namespace
} // namespace quintavo::layout
