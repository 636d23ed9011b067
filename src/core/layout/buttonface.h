// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"

#include <optional>
#include <vector>

namespace quintavo::layout {

// How a push button looks in each state, as plain rectangles and colours that each front
// end paints: the face filled with its colour, 1-pixel rings along the edge, the box its
// caption is wrapped and centred in, and the dotted focus rectangle.

struct ButtonState {
    bool down = false;    // held down by the mouse or the Space key
    bool hovered = false; // the pointer is over it
    bool focused = false; // it has the keyboard focus
};

// One 1-pixel ring along the edges of `rect`: its top and left in one colour, its bottom
// and right in another.
struct Ring {
    Bounds rect;
    design::Colour topLeft;
    design::Colour bottomRight;
    friend bool operator==(const Ring&, const Ring&) = default;
};

struct ButtonFace {
    std::vector<Ring> rings; // outermost first
    Bounds captionBox;
    std::optional<Bounds> focusRect;
};

inline constexpr int kButtonCaptionMargin = 5;
inline constexpr int kButtonFocusInset = 4;
inline constexpr int kButtonPressOffset = 1;

// The shades of the face its rings are drawn in.
inline constexpr int kLightestShade = 140; // lighter
inline constexpr int kLightShade = 115;    // lighter
inline constexpr int kDarkShade = 130;     // darker
inline constexpr int kDarkestShade = 200;  // darker

// A button at `rect` with face colour `face`. With the focus and not held, a ring in the
// system's frame colour `outline` goes round the frame. Held down, the frame is sunken
// (two rings) and the caption moves right and down; a flat frame is one thin raised ring
// until the pointer is over it; otherwise the frame is raised, two rings.
[[nodiscard]] ButtonFace buttonFace(const Bounds& rect, design::Colour face, design::ButtonFrame frame, ButtonState state,
                      design::Colour outline);

} // namespace quintavo::layout
