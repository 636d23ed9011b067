// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"

namespace quintavo::layout {

// Shades of a face colour for 3-D frames, by value in the HSV model: lighter() scales the
// value by factor / 100 and, past full value, takes the excess from the saturation;
// darker() divides the value by factor / 100. Hue and saturation are kept; a grey stays
// a grey.
[[nodiscard]] design::Colour lighter(design::Colour colour, int factor);
[[nodiscard]] design::Colour darker(design::Colour colour, int factor);

} // namespace quintavo::layout
