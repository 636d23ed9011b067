// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/resizemath.h"

#include <optional>

namespace quintavo::layout {

// What rescaling needs of a control: its bounds in its container, its own client size,
// its font as a stored signed pixel height and as points, and its item height for list
// kinds. Each front end's controls provide it.
class Rescalable {
public:
    virtual Bounds bounds() const = 0;
    // Sets the bounds; a docked control then has its container redo the docking at once.
    virtual void setBounds(const Bounds& bounds) = 0;
    virtual Size clientSize() const = 0;

    virtual int fontHeight() const = 0;
    virtual void setFontHeight(int height) = 0;
    virtual int fontPoints() const = 0;
    virtual void setFontPoints(int points) = 0;
    virtual int pixelsPerInch() const = 0;
    // A combo box's height follows its font.
    virtual bool heightFollowsFont() const = 0;

    virtual bool hasItemHeight() const = 0;
    virtual int itemHeight() const = 0;
    virtual void setItemHeight(int height) = 0;

protected:
    Rescalable() = default;
    Rescalable(const Rescalable&) = default;
    Rescalable& operator=(const Rescalable&) = default;
    ~Rescalable() = default;
};

// A control's proportions as taken from the layout as designed.
struct Captured {
    std::optional<BoundsProportions> bounds;
    std::optional<FontProportions> font;
    std::optional<float> itemHeight;
};

// Takes the control's bounds against its container's client size, its font against its
// own client size, and its item height against its own client height.
[[nodiscard]] Captured capture(const Rescalable& control, Size container);

// Applies the proportions for the container's new client size: the bounds first, then,
// for a control whose height follows its font, the font height that brings it to its new
// height, then the font points and the item height, both against the client size the
// control has once its bounds changed.
void apply(const Captured& captured, Rescalable& control, Size container);

} // namespace quintavo::layout
