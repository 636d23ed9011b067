// SPDX-License-Identifier: GPL-3.0-or-later
// Where a row of the project list puts its icon and name, and how high a row is for a
// font: the rule both windows draw their rows by.
#include "core/layout/filerowlayout.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

namespace quintavo::layout {
namespace {

TEST(FileRowLayoutTest, DesignedRowPlacesIconAndName)
{
    // An 18-pixel row at the list's top with a 14-pixel line of text.
    const FileRowLayout row = fileRowLayout({0, 36, 573, 18}, 14, 16);
    EXPECT_EQ(row.itemArea, (Bounds{24, 36, 549, 18}));
    EXPECT_EQ(row.textLeft, 26);
    EXPECT_EQ(row.textTop, 38);
    EXPECT_EQ(row.iconLeft, 4);
    EXPECT_EQ(row.iconTop, 37);
}

TEST(FileRowLayoutTest, OddRemainderIsDroppedAndNarrowRowsKeepNoItemArea)
{
    EXPECT_EQ(fileRowLayout({0, 0, 100, 19}, 14, 16).textTop, 2);
    // A text taller than its row starts above the row, as halving a negative gap gives.
    EXPECT_EQ(fileRowLayout({0, 10, 100, 18}, 21, 16).textTop, 9);
    EXPECT_EQ(fileRowLayout({0, 0, 10, 18}, 14, 16).itemArea.width, 0);
}

TEST(FileRowLayoutTest, SmallIconFollowsTheScreensResolution)
{
    // Windows' small icon at 100, 125, 150, 175 and 200 %.
    struct Case {
        int pixelsPerInch;
        int size;
    };
    for (const Case c : {Case{96, 16}, Case{120, 20}, Case{144, 24}, Case{168, 28}, Case{192, 32}})
        EXPECT_EQ(smallIconSize(c.pixelsPerInch), c.size) << c.pixelsPerInch << " dpi";
}

TEST(FileRowLayoutTest, LargerIconsKeepTheirPlaceAndLeaveTheNameClear)
{
    // A 48-pixel row with a 39-pixel line of text (the maximised window's rows): the
    // name's top is (48 - 39) / 2 = 4 into the row. Each length drawn for 16 pixels is
    // scaled by size / 16, halves away from zero: 4, 24, 2, 1 become 5, 30, 2.5, 1.25 at
    // 20; 6, 36, 3, 1.5 at 24; 8, 48, 4, 2 at 32.
    struct Case {
        int icon;
        int iconLeft;
        int column;
        int textLeft;
        int iconTop;
    };
    for (const Case c : {Case{16, 4, 24, 26, 3}, Case{20, 5, 30, 33, 3}, Case{24, 6, 36, 39, 2},
                         Case{32, 8, 48, 52, 2}}) {
        SCOPED_TRACE(c.icon);
        const FileRowLayout row = fileRowLayout({0, 0, 1000, 48}, 39, c.icon);
        EXPECT_EQ(row.iconLeft, c.iconLeft);
        EXPECT_EQ(row.itemArea, (Bounds{c.column, 0, 1000 - c.column, 48}));
        EXPECT_EQ(row.textLeft, c.textLeft);
        EXPECT_EQ(row.iconTop, c.iconTop);
        EXPECT_LT(row.iconLeft + c.icon, row.textLeft) << "the icon runs into the name";
    }
}

TEST(FileRowLayoutTest, RowHeightIsTheCellLessOneButAtLeastEighteen)
{
    struct Case {
        int cell;
        int row;
    };
    for (const Case c : {Case{1, 18}, Case{14, 18}, Case{15, 18}, Case{19, 18}, Case{20, 19}, Case{37, 36}, Case{43, 42}})
        EXPECT_EQ(rowHeightForCell(c.cell), c.row) << "cell " << c.cell;
}

} // namespace
} // namespace quintavo::layout
