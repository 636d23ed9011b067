// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"

#include <QRect>

class QPainter;
class QPalette;
class QFontMetrics;

namespace quintavo {

using BevelStyle = layout::design::Bevel;

// A 1-pixel bevel along the edges of `rect`: highlight on top and left and shadow on
// bottom and right when raised, swapped when lowered.
void drawBevel(QPainter& painter, const QRect& rect, BevelStyle style, const QPalette& palette);

// Where a one-line caption goes: centred horizontally in `area` (it may overflow both
// sides, to be clipped), and vertically on the height of a line of the font.
QRect captionRect(const QRect& area, int textWidth, int lineHeight);

} // namespace quintavo
