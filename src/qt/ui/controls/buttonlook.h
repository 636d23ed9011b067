// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/buttonface.h"

#include <QString>

#include <vector>

class QColor;
class QPainter;
class QPalette;
class QRect;

namespace quintavo {

// Paints a push button as the layout's button face describes it for its state, with the
// caption wrapped and centred in the caption box.
struct ButtonLook {
    layout::design::Colour face;
    layout::design::ButtonFrame frame = layout::design::ButtonFrame::Raised;

    void paint(QPainter& painter, const QRect& rect, const QString& caption, layout::ButtonState state,
               const QPalette& palette) const;
};

// A system colour as the layout's.
layout::design::Colour colourOf(const QColor& colour);

// Each ring's 1-pixel lines along the edges of its rectangle, the top and left first.
void drawRings(QPainter& painter, const std::vector<layout::Ring>& rings);

} // namespace quintavo
