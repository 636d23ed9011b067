// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/resizemath.h"

namespace quintavo::layout {

// Where the parts of one row of the project list go. Drawn for the 16-pixel icon of a
// screen of 96 pixels per inch: the item area starts 24 pixels into the row, the name 2
// pixels into the item area, its top (row height - text height) / 2 below the row's top;
// the icon sits 4 pixels from the left, 1 pixel above the name. A larger icon takes the
// same places in its own measure (each length scaled by icon size / 16), so the name
// always starts clear of it; the row's height and the name's font do not change.
struct FileRowLayout {
    Bounds itemArea;
    int iconLeft = 0;
    int iconTop = 0;
    int textLeft = 0;
    int textTop = 0;
};

inline constexpr int kIconSize = 16;
inline constexpr int kIconColumnWidth = 24;
inline constexpr int kIconLeft = 4;
inline constexpr int kIconLift = 1;
inline constexpr int kTextIndent = 2;
inline constexpr int kMinimumRowHeight = 18;

// The system's small icon on a screen of `pixelsPerInch`: 16 pixels at 96, scaled as the
// system scales its metrics (halves away from zero): 20 at 120, 24 at 144, 32 at 192.
[[nodiscard]] int smallIconSize(int pixelsPerInch);

[[nodiscard]] FileRowLayout fileRowLayout(const Bounds& row, int textHeight, int iconSize);

// A row's height for a font whose character cell is `cellHeight` high: one less, but at
// least 18.
[[nodiscard]] int rowHeightForCell(int cellHeight);

} // namespace quintavo::layout
