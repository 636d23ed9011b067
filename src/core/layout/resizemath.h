// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace quintavo::layout {

// The arithmetic of proportional resizing, kept free of widgets so it can be checked on
// its own. Proportions are 32-bit floats: each operand is taken as a float and each
// quotient rounded to a float.

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct BoundsProportions {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct FontProportions {
    float perWidth = 0;  // point size / own client width
    float perHeight = 0; // point size / own client height
};

// Nothing is taken against a container with no width or no height: such a control is
// never moved or resized.
[[nodiscard]] std::optional<BoundsProportions> captureBounds(Bounds bounds, Size container);

// Nothing is taken for a control with no client width or no client height.
[[nodiscard]] std::optional<FontProportions> captureFont(int points, Size ownClient);

// Nothing is taken for a control with no client height.
[[nodiscard]] std::optional<float> captureItemHeight(int itemHeight, int ownClientHeight);

// Each value is the product of the container's side and its proportion, formed exactly
// and rounded to the nearest integer, an exact half to the even neighbour.
[[nodiscard]] Bounds scaledBounds(const BoundsProportions& proportions, Size container);

// The smaller of the two candidates (each product rounded to a float), truncated toward
// zero. The caller raises a result that the font reports as 0 points to 1 point.
[[nodiscard]] int scaledPoints(const FontProportions& proportions, Size ownClient);

// The exact product truncated toward zero; 0 means "leave the item height as it is".
[[nodiscard]] int scaledItemHeight(float proportion, int ownClientHeight);

// Rounds an exact product to the nearest integer, an exact half to the even neighbour.
[[nodiscard]] int roundHalfEven(double value);

// The combo box step. A combo box's height follows its font, so before its font is
// scaled its font is set to the cell height that brings the box to its target height:
// first a negative (character) height becomes the positive (points x ppi) / 72, integer
// division; then the font's pixel height becomes target - (box height - font height).
[[nodiscard]] int comboCellHeightFromPoints(int points, int pixelsPerInch);
[[nodiscard]] int comboFontHeightForTarget(int targetHeight, int boxHeight, int fontPixelHeight);

} // namespace quintavo::layout
