// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/rescalestep.h"

namespace quintavo::layout {

// Capturing turns a control's sizes into proportions, and applying multiplies them by the sizes of
// a later moment. The bounds are measured against the container, the font and item height against
// the control's own client area, so applying must set the bounds first. Each proportion is
// optional: one captured against a zero size stays empty, and its step is then skipped.
Captured capture(const Rescalable& control, Size container)
{
    const Size own = control.clientSize();
    Captured captured;
    captured.bounds = captureBounds(control.bounds(), container);
    captured.font = captureFont(control.fontPoints(), own);
    if (control.hasItemHeight())
        captured.itemHeight = captureItemHeight(control.itemHeight(), own.height);
    return captured;
}

void apply(const Captured& captured, Rescalable& control, Size container)
{
    if (captured.bounds) {
        const Bounds bounds = scaledBounds(*captured.bounds, container);
        control.setBounds(bounds);
        // The font height must be a positive cell height before the box's surplus over it is
        // worked out, so a negative one is converted first: 8 points at 96 pixels per inch give
        // 10. With a target of 30, a box of 21 and a font of 13, the surplus of 8 is kept and the
        // font becomes 22.
        if (control.heightFollowsFont()) {
            const int ppi = control.pixelsPerInch();
            if (control.fontHeight() < 0)
                control.setFontHeight(comboCellHeightFromPoints(control.fontPoints(), ppi));
            // The box's height as it came out of the new bounds.
            control.setFontHeight(
                comboFontHeightForTarget(bounds.height, control.bounds().height, control.fontHeight()));
        }
    }
    if (captured.font) {
        // The client size is read afresh here, and the smaller of the width and height results is
        // taken, truncated.
        control.setFontPoints(scaledPoints(*captured.font, control.clientSize()));
        // A font too small to have a point size is given the smallest one.
        if (control.fontPoints() == 0)
            control.setFontPoints(1);
    }
    if (captured.itemHeight) {
        const int height = scaledItemHeight(*captured.itemHeight, control.clientSize().height);
        // A proportion that truncates to 0 leaves the item height as it is.
        if (height != 0)
            control.setItemHeight(height);
    }
}

} // namespace quintavo::layout
