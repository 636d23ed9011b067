// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/buttonface.h"

#include "core/layout/shades.h"

#include <algorithm>

namespace quintavo::layout {

namespace {

// Works out a button's rings, caption box and focus rectangle from its bounds, colours and state,
// and paints nothing. buttonFace derives four shades of the face and adds rings from the outside
// in, with inset giving each smaller rectangle. A rectangle too small to shrink gets a width or
// height of 0, not a negative one.
Bounds inset(const Bounds& rect, int by)
{
    return {rect.left + by, rect.top + by, std::max(0, rect.width - 2 * by), std::max(0, rect.height - 2 * by)};
}

} // namespace

ButtonFace buttonFace(const Bounds& rect, design::Colour face, design::ButtonFrame frame, ButtonState state,
                      design::Colour outline)
{
    const design::Colour lightest = lighter(face, kLightestShade);
    const design::Colour light = lighter(face, kLightShade);
    const design::Colour dark = darker(face, kDarkShade);
    const design::Colour darkest = darker(face, kDarkestShade);

    ButtonFace look;
    Bounds outer = rect;
    if (state.focused && !state.down) {
        look.rings.push_back({outer, outline, outline});
        // The focus ring takes the outermost pixel, so a 97 x 33 button has its frame at 95 x 31.
        outer = inset(outer, 1);
    }
    const Bounds inner = inset(outer, 1);
    if (state.down) {
        look.rings.push_back({outer, darkest, lightest});
        look.rings.push_back({inner, dark, light});
    } else if (frame == design::ButtonFrame::Flat && !state.hovered) {
        look.rings.push_back({outer, light, dark});
    } else {
        look.rings.push_back({outer, lightest, darkest});
        look.rings.push_back({inner, light, dark});
    }

    // Measured from rect rather than outer, so gaining the focus does not move the caption.
    look.captionBox = inset(rect, kButtonCaptionMargin);
    if (state.down) {
        look.captionBox.left += kButtonPressOffset;
        look.captionBox.top += kButtonPressOffset;
    }
    if (state.focused)
        look.focusRect = inset(rect, kButtonFocusInset);
    return look;
}

} // namespace quintavo::layout
