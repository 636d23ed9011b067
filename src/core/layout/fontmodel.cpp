// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontmodel.h"

#include <cstdint>

namespace quintavo {

namespace {

// numerator / denominator to the nearest integer, halves away from zero; the denominator
// (pixels per inch or 72) is positive. Wide arithmetic keeps the products from overflowing.
int divideRounded(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
    const std::int64_t rounded = (2 * magnitude + denominator) / (2 * denominator);
    return static_cast<int>(numerator < 0 ? -rounded : rounded);
}

} // namespace

int pointsFromPixelHeight(int pixelHeight, int pixelsPerInch)
{
    return divideRounded(-std::int64_t{pixelHeight} * 72, pixelsPerInch);
}

int pixelHeightFromPoints(int points, int pixelsPerInch)
{
    return divideRounded(-std::int64_t{points} * pixelsPerInch, 72);
}

} // namespace quintavo
