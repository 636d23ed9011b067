// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/filerowlayout.h"

#include <algorithm>

namespace quintavo::layout {

FileRowLayout fileRowLayout(const Bounds& row, int textHeight)
{
    FileRowLayout layout;
    layout.itemArea = {row.left + kIconColumnWidth, row.top, std::max(0, row.width - kIconColumnWidth), row.height};
    layout.textTop = row.top + (row.height - textHeight) / 2;
    layout.textLeft = layout.itemArea.left + kTextIndent;
    layout.iconLeft = row.left + kIconLeft;
    layout.iconTop = layout.textTop - 1;
    return layout;
}

int rowHeightForCell(int cellHeight)
{
    return std::max(kMinimumRowHeight, cellHeight - 1);
}

} // namespace quintavo::layout
