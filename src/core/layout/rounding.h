// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quintavo::layout {

// numerator / denominator to the nearest integer, halves away from zero, as integer
// scaling on the desktop rounds. Wide arithmetic keeps products from overflowing.
[[nodiscard]] constexpr int divideRounded(std::int64_t numerator, std::int64_t denominator)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    const std::int64_t top = numerator < 0 ? -numerator : numerator;
    const std::int64_t bottom = denominator < 0 ? -denominator : denominator;
    const std::int64_t rounded = (2 * top + bottom) / (2 * bottom);
    return static_cast<int>(negative ? -rounded : rounded);
}

} // namespace quintavo::layout
