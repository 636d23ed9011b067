// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/buttonface.h"

#include <windows.h>

#include <vector>

namespace quintavo::win32 {

// Converts between the layout's colours and the system's, and draws the rings the layout code
// works out for a frame.
inline COLORREF colourRef(layout::design::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

inline layout::design::Colour colourOf(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Each ring's 1-pixel lines along the edges of its rectangle, the top and left first.
inline void drawRings(HDC dc, const std::vector<layout::Ring>& rings)
{
    // An opaque, empty text output fills the rectangle with the background colour, so no brush is
    // needed. The device context keeps the last colour set.
    const auto line = [dc](int left, int top, int width, int height, layout::design::Colour colour) {
        const RECT r{left, top, left + width, top + height};
        SetBkColor(dc, colourRef(colour));
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    };
    for (const layout::Ring& ring : rings) {
        const layout::Bounds& b = ring.rect;
        line(b.left, b.top, b.width, 1, ring.topLeft);
        line(b.left, b.top, 1, b.height, ring.topLeft);
        // Drawn last, these lines own the top right and bottom left corner pixels.
        line(b.left, b.top + b.height - 1, b.width, 1, ring.bottomRight);
        line(b.left + b.width - 1, b.top, 1, b.height, ring.bottomRight);
    }
}

} // namespace quintavo::win32
