// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designedlayout.h"

#include <QColor>
#include <QFlags>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;

namespace quintavo {

using ButtonFrame = design::ButtonFrame;

enum class ButtonStateFlag {
    Down = 1 << 0,    // held down by the mouse or the Space key
    Hovered = 1 << 1, // the pointer is over it
    Focused = 1 << 2, // it has the keyboard focus
};
Q_DECLARE_FLAGS(ButtonState, ButtonStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ButtonState)

// The face and caption of a push button: how the frame and caption look in each state.
struct ButtonLook {
    QColor face;
    ButtonFrame frame = ButtonFrame::Raised;

    void paint(QPainter& painter, const QRect& rect, const QString& caption, ButtonState state,
               const QPalette& palette) const;
};

// The box the wrapped caption is laid out in: the face less a 5-pixel margin, moved 1
// pixel right and down while the button is held.
QRect buttonCaptionBox(const QRect& rect, ButtonState state);

// The dotted focus rectangle, 4 pixels inside the edge.
QRect buttonFocusRect(const QRect& rect);

} // namespace quintavo
