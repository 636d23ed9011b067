// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace quintavo::layout {

// An editable drop-down choice's box is one line of its font high plus a frame, the room
// its frame and its edit field's margins take; its text is at most 255 characters long.
inline constexpr int kComboTextLimit = 255;

// The frame a box designed `designedHeight` high with a font whose cell is
// `designedCellHeight` high keeps at every font size.
[[nodiscard]] int comboFrameHeight(int designedHeight, int designedCellHeight);

// The box's height for its font: the line is the stored height when that is positive (a
// cell height asked for as such), else the cell height measured for it; plus the frame.
// Only a character height is measured: the cell heights a rescale step passes through
// are never shown, and measuring each would load a font for it. The box's edit field,
// `fieldBorder` less high than the box, is never less than 1 pixel high.
[[nodiscard]] int comboHeightForFont(int fontHeight, const std::function<int()>& measureCellHeight, int frameHeight,
                       int fieldBorder);

} // namespace quintavo::layout
