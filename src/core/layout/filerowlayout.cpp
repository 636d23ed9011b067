// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/filerowlayout.h"

#include "core/layout/designscale.h"
#include "core/layout/rounding.h"

#include <algorithm>

namespace quintavo::layout {

namespace {

// A length drawn for the 16-pixel icon, for an icon `iconSize` pixels wide.
int forIcon(int length, int iconSize)
{
    return divideRounded(std::int64_t{length} * iconSize, kIconSize);
}

} // namespace

int smallIconSize(int pixelsPerInch)
{
    return divideRounded(std::int64_t{kIconSize} * pixelsPerInch, kDesignPixelsPerInch);
}

// For a row at 0, 0 that is 200 wide and 18 high, with text 13 high and a 20-pixel icon, the
// column is 30, the item area 170 wide, the text at 33, 2 and the icon at 5, 1.
FileRowLayout fileRowLayout(const Bounds& row, int textHeight, int iconSize)
{
    const int column = forIcon(kIconColumnWidth, iconSize);
    FileRowLayout layout;
    // In a row narrower than the icon column the item area is empty but still starts past the
    // column.
    layout.itemArea = {row.left + column, row.top, std::max(0, row.width - column), row.height};
    // Text taller than the row gets a top above it: (18 - 21) / 2 is -1.
    layout.textTop = row.top + (row.height - textHeight) / 2;
    layout.textLeft = layout.itemArea.left + forIcon(kTextIndent, iconSize);
    layout.iconLeft = row.left + forIcon(kIconLeft, iconSize);
    layout.iconTop = layout.textTop - forIcon(kIconLift, iconSize);
    return layout;
}

int rowHeightForCell(int cellHeight)
{
    // Cells up to 19 pixels high all give 18; from 20 on the row grows with the cell.
    return std::max(kMinimumRowHeight, cellHeight - 1);
}

} // namespace quintavo::layout
