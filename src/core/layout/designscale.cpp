// SPDX-License-Identifier: GPL-3.0-or-later
#include "designscale.h"

#include <cstdlib>

namespace quintavo {

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const long long rounded = (product >= 0) == (c > 0) ? (std::llabs(product) + half) / std::llabs(c)
                                                        : -((std::llabs(product) + half) / std::llabs(c));
    return static_cast<int>(rounded);
}

} // namespace

int windowTextHeight(int pixelsPerInch)
{
    return mulDiv(kDesignTextHeight, pixelsPerInch, kDesignPixelsPerInch);
}

int scaleForText(int value, int textHeight)
{
    return mulDiv(value, textHeight, kDesignTextHeight);
}

} // namespace quintavo
