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
    const FileRowLayout row = fileRowLayout({0, 36, 573, 18}, 14);
    EXPECT_EQ(row.itemArea, (Bounds{24, 36, 549, 18}));
    EXPECT_EQ(row.textLeft, 26);
    EXPECT_EQ(row.textTop, 38);
    EXPECT_EQ(row.iconLeft, 4);
    EXPECT_EQ(row.iconTop, 37);
}

TEST(FileRowLayoutTest, OddRemainderIsDroppedAndNarrowRowsKeepNoItemArea)
{
    EXPECT_EQ(fileRowLayout({0, 0, 100, 19}, 14).textTop, 2);
    // A text taller than its row starts above the row, as halving a negative gap gives.
    EXPECT_EQ(fileRowLayout({0, 10, 100, 18}, 21).textTop, 9);
    EXPECT_EQ(fileRowLayout({0, 0, 10, 18}, 14).itemArea.width, 0);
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
