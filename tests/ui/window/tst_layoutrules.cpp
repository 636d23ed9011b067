// SPDX-License-Identifier: GPL-3.0-or-later
// The pure layout rules of the window: docking, scaling the design for the screen, and
// where the parts of a file row go.
#include "controls/docking.h"
#include "controls/filerow.h"
#include "designscale.h"

#include <gtest/gtest.h>

using namespace quintavo;

// The client is listed before the bottom bar, yet it still gets only what all three bars leave:
// 452 - 32 - 32 - 53 = 335 high, starting at 1 + 32 + 32 = 65. The results keep the order of the
// items, so bounds[2] is the client and bounds[3] the bottom bar, at 1 + 452 - 53 = 400.
TEST(Docking, BarsStackInOrderAndTheClientTakesTheRest)
{
    const QRect area(1, 1, 577, 452);
    const std::vector<DockItem> items{
        {Align::Top, QRect(5, 9, 100, 32)},
        {Align::Top, QRect(5, 50, 100, 32)},
        {Align::Client, QRect(0, 0, 10, 10)},
        {Align::Bottom, QRect(5, 300, 100, 53)},
        {Align::None, QRect(7, 8, 9, 10)},
    };
    const std::vector<QRect> bounds = dock(area, items);
    EXPECT_EQ(bounds[0], QRect(1, 1, 577, 32));
    EXPECT_EQ(bounds[1], QRect(1, 33, 577, 32));
    EXPECT_EQ(bounds[2], QRect(1, 65, 577, 335));
    EXPECT_EQ(bounds[3], QRect(1, 400, 577, 53));
    EXPECT_EQ(bounds[4], QRect(7, 8, 9, 10));
}

// Of the 40 pixels the first bar takes its 32 and the second the last 8, so the bottom bar and the
// client end at zero height, not a negative one.
TEST(Docking, ATooSmallAreaSqueezesLaterBarsToNothing)
{
    const std::vector<DockItem> items{
        {Align::Top, QRect(0, 0, 10, 32)},
        {Align::Top, QRect(0, 0, 10, 32)},
        {Align::Bottom, QRect(0, 0, 10, 53)},
        {Align::Client, QRect(0, 0, 10, 10)},
    };
    const std::vector<QRect> bounds = dock(QRect(1, 1, 50, 40), items);
    EXPECT_EQ(bounds[0], QRect(1, 1, 50, 32));
    EXPECT_EQ(bounds[1], QRect(1, 33, 50, 8));
    EXPECT_EQ(bounds[2].height(), 0);
    EXPECT_EQ(bounds[3].height(), 0);
}

// The expected heights are 13 x resolution / 96, rounded to the nearest: 120 gives 16.25, so 16,
// and 144 gives 19.5, so 20.
TEST(DesignScale, TextHeightFollowsTheScreenResolution)
{
    const struct {
        int pixelsPerInch;
        int textHeight;
    } cases[] = {{96, 13}, {120, 16}, {144, 20}, {72, 10}, {192, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelsPerInch);
        EXPECT_EQ(windowTextHeight(c.pixelsPerInch), c.textHeight);
    }
}

TEST(DesignScale, ValuesScaleByTextHeightOverThirteen)
{
    EXPECT_EQ(scaleForText(577, 13), 577);
    EXPECT_EQ(scaleForText(577, 16), 710);
    EXPECT_EQ(scaleForText(32, 16), 39);
    // -21 x 16 / 13 is -25.8: negative values round to the nearest too, where cutting off the
    // fraction would give -25.
    EXPECT_EQ(scaleForText(-21, 16), -26);
    EXPECT_EQ(scaleForText(13, 26), 26);
}

TEST(FileRow, PartsSitWhereTheListDrawsThem)
{
    // An 18-pixel row with a 14-pixel line of text: the name 2 rows down, its icon one
    // pixel higher, the item area 24 pixels in.
    const FileRowLayout layout = fileRowLayout(QRect(0, 36, 573, 18), 14);
    // The row's right edge stays put, so the area loses in width what it is moved in: 573 - 24 =
    // 549.
    EXPECT_EQ(layout.itemArea, QRect(24, 36, 549, 18));
    EXPECT_EQ(layout.textTopLeft, QPoint(26, 38));
    EXPECT_EQ(layout.iconTopLeft, QPoint(4, 37));
}

TEST(FileRow, RowHeightIsTheCellLessOneButAtLeastEighteen)
{
    EXPECT_EQ(rowHeightForCell(14), 18);
    // A cell of 19 is where both rules meet, 19 - 1 = 18; from 20 on the cell decides.
    EXPECT_EQ(rowHeightForCell(19), 18);
    EXPECT_EQ(rowHeightForCell(20), 19);
    EXPECT_EQ(rowHeightForCell(43), 42);
}
