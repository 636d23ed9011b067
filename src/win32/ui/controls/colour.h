// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designedlayout.h"

#include <windows.h>

namespace quintavo::win32 {

inline COLORREF colourRef(design::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

// Shades of a face colour for 3-D frames, by value in the HSV model: lighter() scales the
// value by factor / 100 and, past full value, takes the excess from the saturation;
// darker() divides the value by factor / 100.
COLORREF lighter(COLORREF colour, int factor);
COLORREF darker(COLORREF colour, int factor);

} // namespace quintavo::win32
