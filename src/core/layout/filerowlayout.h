// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/resizemath.h"

namespace quintavo::layout {

// Where the parts of one row of the project list go: the item area starts 24 pixels into
// the row, the name 2 pixels into the item area, its top (row height - text height) / 2
// below the row's top; the 16-pixel icon sits 4 pixels from the left, 1 pixel above the
// name.
struct FileRowLayout {
    Bounds itemArea;
    int iconLeft = 0;
    int iconTop = 0;
    int textLeft = 0;
    int textTop = 0;
};

inline constexpr int kIconColumnWidth = 24;
inline constexpr int kIconLeft = 4;
inline constexpr int kIconSize = 16;
inline constexpr int kTextIndent = 2;
inline constexpr int kMinimumRowHeight = 18;

FileRowLayout fileRowLayout(const Bounds& row, int textHeight);

// A row's height for a font whose character cell is `cellHeight` high: one less, but at
// least 18.
int rowHeightForCell(int cellHeight);

} // namespace quintavo::layout
