// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/fontmodel.h"

#include "core/layout/rounding.h"

namespace quintavo::layout {

// The two conversions negate and round, so at 96 pixels per inch -11 gives 8 points and 8 points
// give -11 again, while a positive cell height gives negative points.
int pointsFromPixelHeight(int pixelHeight, int pixelsPerInch)
{
    return divideRounded(-std::int64_t{pixelHeight} * 72, pixelsPerInch);
}

int pixelHeightFromPoints(int points, int pixelsPerInch)
{
    return divideRounded(-std::int64_t{points} * pixelsPerInch, 72);
}

} // namespace quintavo::layout
