// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo::layout {

// The layout is drawn for 96 pixels per inch, where the window's own 8-point font is 13
// pixels high. On another screen that font is scaled by the screen's resolution; when
// its height then differs from 13 pixels, every control's bounds and font height are
// scaled by that height over 13.
inline constexpr int kDesignPixelsPerInch = 96;
inline constexpr int kDesignTextHeight = 13;

// The window font's text height at `pixelsPerInch`.
[[nodiscard]] int windowTextHeight(int pixelsPerInch);

// `value` scaled by textHeight / 13, rounded as integer scaling on the desktop does
// (halves away from zero).
[[nodiscard]] int scaleForText(int value, int textHeight);

} // namespace quintavo::layout
