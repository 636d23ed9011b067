// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"

#include <windows.h>

namespace quintavo::win32 {

inline COLORREF colourRef(layout::design::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

inline layout::design::Colour colourOf(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace quintavo::win32
