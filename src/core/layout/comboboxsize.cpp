// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/comboboxsize.h"

namespace quintavo::layout {

int comboFrameHeight(int designedHeight, int designedCellHeight)
{
    return designedHeight - designedCellHeight;
}

int comboHeightForFont(int fontHeight, const std::function<int()>& measureCellHeight, int frameHeight)
{
    const int line = fontHeight > 0 ? fontHeight : measureCellHeight();
    return line + frameHeight;
}

} // namespace quintavo::layout
