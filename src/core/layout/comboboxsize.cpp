// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/comboboxsize.h"

#include <algorithm>

namespace quintavo::layout {

// Takes the font's cell out of the designed height, leaving the frame that comboHeightForFont adds
// to another font's line.
int comboFrameHeight(int designedHeight, int designedCellHeight)
{
    return designedHeight - designedCellHeight;
}

int comboHeightForFont(int fontHeight, const std::function<int()>& measureCellHeight, int frameHeight,
                       int fieldBorder)
{
    const int line = fontHeight > 0 ? fontHeight : measureCellHeight();
    return std::max(1, line + frameHeight - fieldBorder) + fieldBorder;
}

} // namespace quintavo::layout
