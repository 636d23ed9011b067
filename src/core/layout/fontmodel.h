// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo::layout {

// A font's height is kept as a signed pixel height, as the window's layout stores it:
// a negative value is the character (em) height, a positive one the cell height
// (ascent plus descent). Point sizes are derived from it at the screen's pixels per
// inch, rounded to the nearest integer with halves away from zero.

// -(pixelHeight x 72 / pixelsPerInch), rounded.
[[nodiscard]] int pointsFromPixelHeight(int pixelHeight, int pixelsPerInch);

// -(points x pixelsPerInch / 72), rounded: setting a point size gives a character height.
[[nodiscard]] int pixelHeightFromPoints(int points, int pixelsPerInch);

} // namespace quintavo::layout
