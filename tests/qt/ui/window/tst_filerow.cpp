// SPDX-License-Identifier: GPL-3.0-or-later
// Where the parts of a file row go.
#include "controls/filerow.h"

#include <gtest/gtest.h>

using namespace quintavo;

TEST(FileRow, PartsSitWhereTheListDrawsThem)
{
    // An 18-pixel row with a 14-pixel line of text: the name 2 rows down, its icon one
    // pixel higher, the item area 24 pixels in.
    const FileRowLayout layout = fileRowLayout(QRect(0, 36, 573, 18), 14);
    EXPECT_EQ(layout.itemArea, QRect(24, 36, 549, 18));
    EXPECT_EQ(layout.textTopLeft, QPoint(26, 38));
    EXPECT_EQ(layout.iconTopLeft, QPoint(4, 37));
}

TEST(FileRow, RowHeightIsTheCellLessOneButAtLeastEighteen)
{
    EXPECT_EQ(rowHeightForCell(14), 18);
    EXPECT_EQ(rowHeightForCell(19), 18);
    EXPECT_EQ(rowHeightForCell(20), 19);
    EXPECT_EQ(rowHeightForCell(43), 42);
}
