// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/resizemath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quintavo::layout {

namespace {

// Each operand becomes a float first, so the quotient is the float division of the two.
float ratio(int part, int whole)
{
    return static_cast<float>(static_cast<float>(part) / static_cast<float>(whole));
}

// A whole-numbered double to int; a proportion far above 1 against a huge side could leave
// the int range, and converting such a value would be undefined.
int clampToInt(double wholeValue)
{
    return static_cast<int>(std::clamp(wholeValue, double{INT_MIN}, double{INT_MAX}));
}

int truncateToInt(double value)
{
    return clampToInt(std::trunc(value));
}

// A side below 2^29 in magnitude has at most 29 significant bits and a float 24, so their
// product fits a double's 53-bit significand exactly; window sizes stay far below that.
double exactProduct(int side, float proportion)
{
    return static_cast<double>(side) * static_cast<double>(proportion);
}

} // namespace

std::optional<BoundsProportions> captureBounds(Bounds bounds, Size container)
{
    if (container.width == 0 || container.height == 0)
        return std::nullopt;
    return BoundsProportions{
        .left = ratio(bounds.left, container.width),
        .top = ratio(bounds.top, container.height),
        .width = ratio(bounds.width, container.width),
        .height = ratio(bounds.height, container.height),
    };
}

std::optional<FontProportions> captureFont(int points, Size ownClient)
{
    if (ownClient.width == 0 || ownClient.height == 0)
        return std::nullopt;
    return FontProportions{
        .perWidth = ratio(points, ownClient.width),
        .perHeight = ratio(points, ownClient.height),
    };
}

std::optional<float> captureItemHeight(int itemHeight, int ownClientHeight)
{
    if (ownClientHeight == 0)
        return std::nullopt;
    return ratio(itemHeight, ownClientHeight);
}

Bounds scaledBounds(const BoundsProportions& proportions, Size container)
{
    return Bounds{
        .left = roundHalfEven(exactProduct(container.width, proportions.left)),
        .top = roundHalfEven(exactProduct(container.height, proportions.top)),
        .width = roundHalfEven(exactProduct(container.width, proportions.width)),
        .height = roundHalfEven(exactProduct(container.height, proportions.height)),
    };
}

int scaledPoints(const FontProportions& proportions, Size ownClient)
{
    const auto byWidth = static_cast<float>(exactProduct(ownClient.width, proportions.perWidth));
    const auto byHeight = static_cast<float>(exactProduct(ownClient.height, proportions.perHeight));
    return truncateToInt(byWidth < byHeight ? byWidth : byHeight);
}

int scaledItemHeight(float proportion, int ownClientHeight)
{
    return truncateToInt(exactProduct(ownClientHeight, proportion));
}

int roundHalfEven(double value)
{
    double whole = std::floor(value);
    // Near a half the difference of a double and its floor is exact, so only a true half
    // counts as one.
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return clampToInt(whole);
}

int comboCellHeightFromPoints(int points, int pixelsPerInch)
{
    return points * pixelsPerInch / 72;
}

int comboFontHeightForTarget(int targetHeight, int boxHeight, int fontPixelHeight)
{
    return targetHeight - (boxHeight - fontPixelHeight);
}

} // namespace quintavo::layout
