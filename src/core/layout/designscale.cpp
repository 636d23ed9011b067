// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/designscale.h"

#include "core/layout/rounding.h"

namespace quintavo::layout {

// Both functions multiply in 64 bits and round once at the end: at 120 pixels per inch the text
// height is 13 * 120 / 96 = 16.25, so 16, and a length of 100 then becomes 1600 / 13, so 123.
int windowTextHeight(int pixelsPerInch)
{
    return divideRounded(std::int64_t{kDesignTextHeight} * pixelsPerInch, kDesignPixelsPerInch);
}

int scaleForText(int value, int textHeight)
{
    return divideRounded(std::int64_t{value} * textHeight, kDesignTextHeight);
}

} // namespace quintavo::layout
